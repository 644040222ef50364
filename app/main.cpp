#include <fstream>
#include <iostream>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "app/options.h"
#include "app/runner.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"

namespace {

std::unique_ptr<engine::SqliteStore> openStore(const std::string& dataDir) {
    return std::make_unique<engine::SqliteStore>(
        std::filesystem::path(dataDir) / "save.db",
        [](const std::string& line) { std::cerr << "error: " << line << std::endl; });
}

void applyDeviceOptions(const Options& o, engine::DeviceState& device) {
    if (o.offline) device.network = false;
    if (o.language == "ja") device.language = platform::Language::Japanese;
    if (o.language == "ko") device.language = platform::Language::Korean;
    if (o.language == "en") device.language = platform::Language::Other;
    if (o.platform == "android") device.platform = platform::RunningPlatform::Android;
}

int runHeadless(const Options& o) {
    if (o.script.empty()) {
        std::cerr << "escape: --headless needs --script FILE\n";
        return 2;
    }
    std::ifstream script(o.script);
    if (!script) {
        std::cerr << "escape: cannot read script " << o.script << "\n";
        return 2;
    }
    headless::HeadlessBackend backend;
    engine::Engine engine(engine::Content(o.contentDir),
                          openStore(o.dataDir.empty() ? defaultDataDir() : o.dataDir), backend);
    setUpEngine(engine);
    applyDeviceOptions(o, engine.device());
    std::string start = engine.content().setting("startScene");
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
        if (options->headless) return runHeadless(*options);
        std::cerr << "escape: this build has no window frontend; run with --headless\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "escape: " << e.what() << "\n";
        return 1;
    }
}
