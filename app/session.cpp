/*
 * Carries out a run from a Port: Session::start builds the store, the content and the engine,
 * loads the start scene and plays the script, and run() then hands the engine to the port's frame
 * loop. The order matters, since modules, ads and device state are in place before the scene's
 * components start. The Session owns the engine; the backend stays the port's.
 */
#include "app/session.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/game_kinds.h"
#include "app/runner.h"
#include "app/startup.h"
#include "engine/engine.h"
#include "engine/physics/physics_system.h"
#include "game/state/resume_record.h"

namespace session {

namespace {

void registerKindsOnce() {
    // A static local is initialised once per process, so later sessions do not register the kinds
    // again. The comma expression makes the call and yields true.
    static bool done = (registerGameKinds(), true);
    (void)done;
}

// A folder opens as a stream that reads nothing: the run would pass without a line run.
std::unique_ptr<std::ifstream> openScript(const std::string& path) {
    auto script = std::make_unique<std::ifstream>(path);
    std::error_code ec;
    if (!*script || std::filesystem::is_directory(path, ec)) {
        std::cerr << "escape: cannot read script " << path << "\n";
        return nullptr;
    }
    return script;
}

engine::Content readContent(const Port& port) {
    // Content that has already been read comes first; contentFiles is then not consulted.
    if (port.content) return *port.content;
    const std::string& dir = port.options.contentDir;
    return port.contentFiles ? engine::Content(dir, port.contentFiles) : engine::Content(dir);
}

bool loadStartScene(engine::Engine& engine) {
    std::string start = engine.content().setting("startScene");
    // Content that names no start scene counts as loaded.
    return start.empty() || engine.loadSceneNow(start);
}

// The record is read once the start scene has made the flag store, before any of its
// components starts.
void takeUpResumeRecord(engine::Engine& engine) {
    engine.dispatch([] { restoreResumeRecord(); });
    engine::Engine* e = &engine;
    engine.addPauseListener([e](bool away) {
        // The listener hears the return as well, but only going away writes the record.
        if (away) keepResumeRecord(*e);
    });
}

bool playScript(engine::Engine& engine, std::istream& script) {
    ScenarioRunner runner(engine, std::cout);
    addGameCommands(runner);
    return runner.run(script, std::cerr);
}

}  // namespace

void installModules(engine::Engine& engine) {
    physics::install(engine);
}

void keepResumeRecord(engine::Engine& engine) {
    // The leading :: reaches the game's own function. Without it the name would find this one,
    // which needs an engine.
    engine.dispatch([] { ::keepResumeRecord(); });
}

std::string dataFolder(const Port& port) {
    if (!port.options.dataDir.empty()) return port.options.dataDir;
    if (!port.dataDir.empty()) return port.dataDir;
    return defaultDataDir();
}

Session::Session(std::unique_ptr<engine::Engine> engine) : engine_(std::move(engine)) {}
// Defined here because the header only declares Engine, and unique_ptr needs the full type to
// delete it.
Session::~Session() = default;

std::unique_ptr<Session> Session::start(const Port& port, int& status) {
    const Options& o = port.options;
    // Set ahead of the steps it covers, so an early return already carries the right status: 2 up
    // to the script check, 1 from the scene load on, 0 at the end.
    status = 2;
    std::unique_ptr<std::ifstream> script;
    // Opened before the store and the engine are made, so an unreadable script ends the run
    // without touching the saves.
    if (!o.script.empty() && !(script = openScript(o.script))) return nullptr;
    registerKindsOnce();

    engine::Content content = readContent(port);
    auto store = openStore(dataFolder(port));
    // Has to come before the move below, which leaves `store` empty.
    if (port.prepareStore) port.prepareStore(*store);
    auto engine =
        std::make_unique<engine::Engine>(std::move(content), std::move(store), *port.backend);
    installModules(*engine);
    if (port.installAds) port.installAds(*engine);
    if (port.readDevice) port.readDevice(engine->device());
    // After readDevice, so that the options win over what the device reports.
    applyDeviceOptions(o, engine->device());

    status = 1;
    if (!loadStartScene(*engine)) return nullptr;
    // After the scene, which makes the flag store, and before the script, whose commands then see
    // the restored flags.
    if (port.keepsResumeRecord) takeUpResumeRecord(*engine);
    if (script && !playScript(*engine, *script)) return nullptr;
    status = 0;
    // The constructor is private, so make_unique could not call it.
    return std::unique_ptr<Session>(new Session(std::move(engine)));
}

int run(const Port& port) {
    int status = 0;
    auto session = Session::start(port, status);
    if (!session) return status;
    // The session is a local here, so the engine lives until the loop has returned.
    return port.frameLoop ? port.frameLoop(session->engine()) : 0;
}

}  // namespace session
