/*
 * Turns the command line into one run and its exit status. main parses the options and registers
 * the component kinds before any content is used, then picks the first mode that applies: room
 * check, headless, screenshot, window. An exception from any of these ends as status 1 with its
 * message on stderr.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/check.h"
#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/startup.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#ifdef ESCAPE_HAS_WINDOW
#include "backends/sdl/window_main.h"
#endif

namespace {

int runHeadless(const Options& o) {
    if (o.script.empty()) {
        std::cerr << "escape: --headless needs --script FILE\n";
        return 2;
    }
    std::ifstream script(o.script);
    // A folder opens as a stream that reads nothing: the run would pass without a line run.
    std::error_code ec;
    if (!script || std::filesystem::is_directory(o.script, ec)) {
        std::cerr << "escape: cannot read script " << o.script << "\n";
        return 2;
    }
    headless::HeadlessBackend backend;
    // Declared after the backend it refers to, so it is destroyed first, while the backend still
    // exists.
    engine::Engine engine(engine::Content(o.contentDir),
                          openStore(o.dataDir.empty() ? defaultDataDir() : o.dataDir), backend);
    setUpEngine(engine);
    // Applied before the start scene loads, so its components already find the device state the
    // options ask for.
    applyDeviceOptions(o, engine.device());
    std::string start = engine.content().setting("startScene");
    // Content without a start scene is allowed: the script then begins with no scene loaded. A
    // named scene that fails to load ends the run.
    if (!start.empty() && !engine.loadSceneNow(start)) return 1;
    ScenarioRunner runner(engine, std::cout);
    addGameCommands(runner);
    return runner.run(script, std::cerr) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    auto options = parseOptions(argc, argv);
    if (!options) return 2;
    registerGameKinds();
    try {
        if (options->check)
            return runRoomCheck(options->contentDir, options->scene, options->maxStates, std::cout,
                                std::cerr);
        if (options->headless) return runHeadless(*options);
#ifdef ESCAPE_HAS_WINDOW
        if (!options->screenshot.empty()) return sdl::runScreenshot(*options);
        return sdl::runWindow(*options);
#else
        std::cerr << "escape: this build has no window frontend; run with --headless\n";
        return 2;
#endif
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return 1;
    }
}
