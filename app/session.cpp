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

namespace session {

namespace {

void registerKindsOnce() {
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

bool loadStartScene(engine::Engine& engine) {
    std::string start = engine.content().setting("startScene");
    return start.empty() || engine.loadSceneNow(start);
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

std::string dataFolder(const Port& port) {
    if (!port.options.dataDir.empty()) return port.options.dataDir;
    if (!port.dataDir.empty()) return port.dataDir;
    return defaultDataDir();
}

int run(const Port& port) {
    const Options& o = port.options;
    std::unique_ptr<std::ifstream> script;
    if (!o.script.empty() && !(script = openScript(o.script))) return 2;
    registerKindsOnce();

    engine::Content content = port.contentFiles ? engine::Content(o.contentDir, port.contentFiles)
                                                : engine::Content(o.contentDir);
    engine::Engine engine(std::move(content), openStore(dataFolder(port)), *port.backend);
    installModules(engine);
    if (port.installAds) port.installAds(engine);
    if (port.readDevice) port.readDevice(engine.device());
    applyDeviceOptions(o, engine.device());

    if (!loadStartScene(engine)) return 1;
    if (script && !playScript(engine, *script)) return 1;
    return port.frameLoop ? port.frameLoop(engine) : 0;
}

}  // namespace session
