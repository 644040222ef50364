/*
 * Plays the game by script: random lines go one at a time to a headless engine, and after each the
 * run looks for trouble in the runner's answer, the engine's error log and the save store's
 * reports. An engine that has asked to quit is replaced, while the generator, the data folder and
 * the result carry over, so a later launch meets the saves of earlier ones. The lines depend on
 * the generator alone, not on what the game does, so a seed can be replayed.
 */
#include "soak/soak_run.h"

#include <memory>
#include <sstream>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "app/runner.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/sqlite_store.h"

namespace soak {

namespace {
// Most of a player's input is taps, a few of them off the canvas's edge.
std::string randomTouch(std::mt19937& random) {
    std::uniform_real_distribution<float> x(-560, 560), y(-980, 980);
    std::ostringstream line;
    // Since C++17 a chain of << is evaluated left to right, so x draws from the generator before y
    // and a seed keeps its touches.
    line << "touch " << static_cast<int>(x(random)) << " " << static_cast<int>(y(random));
    return line.str();
}

std::string randomWait(std::mt19937& random) {
    std::uniform_int_distribution<int> hundredths(1, 150);
    std::ostringstream line;
    // Whole hundredths keep the line short: a draw of 37 gives "wait 0.37".
    line << "wait " << hundredths(random) / 100.0;
    return line.str();
}

// One run of the app, made the way `escape --headless` makes it.
struct Launch {
    Launch(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
           std::vector<std::string>& storeReports)
        : engine(engine::Content(contentDir),
                 std::make_unique<engine::SqliteStore>(
                     dataDir / "save.db",
                     [&storeReports](const std::string& l) { storeReports.push_back(l); }),
                 backend),
          runner(engine, out) {
        setUpEngine(engine);
        addGameCommands(runner);
    }
    // The order of these members matters: the engine is built on the backend, and the runner on
    // the engine and out. Destruction runs the other way round.
    headless::HeadlessBackend backend;
    engine::Engine engine;
    std::ostringstream out;
    ScenarioRunner runner;
};
}  // namespace

std::string randomLine(std::mt19937& random) {
    // The bounds are running totals out of 100: 83 is past 62 and 82 but below 85, so it gives
    // "background", a share of 3 in 100.
    int pick = std::uniform_int_distribution<int>(0, 99)(random);
    if (pick < 62) return randomTouch(random);
    if (pick < 82) return randomWait(random);
    if (pick < 85) return "background";
    if (pick < 89) return "foreground";
    if (pick < 94) return "key back";
    if (pick < 97) return "network off";
    return "network on";
}

Result play(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
            unsigned seed, long count) {
    // The static initialiser registers the kinds once per process, however many seeds are played.
    static bool registered = (registerGameKinds(), true);
    (void)registered;
    Result result;
    std::mt19937 random(seed);
    // Declared before app so that it outlives the store callback, which holds a reference to it.
    std::vector<std::string> storeReports;
    std::unique_ptr<Launch> app;
    size_t errorsSeen = 0;
    auto fail = [&](const std::string& why) {
        result.problem = why;
        return result;
    };
    for (long n = 0; n < count; n++) {
        if (!app || app->engine.quitRequested()) {
            // The old launch has to be gone before the next one is built, or two stores would have
            // the same save.db open.
            app.reset();
            app = std::make_unique<Launch>(contentDir, dataDir, storeReports);
            result.launches++;
            result.lines.push_back("# launch " + std::to_string(result.launches));
            errorsSeen = 0;
            std::string start = app->engine.content().setting("startScene");
            std::string error;
            if (!app->engine.loadSceneNow(start, &error)) return fail("start scene: " + error);
        }
        std::string line = randomLine(random);
        result.lines.push_back(line);
        if (std::string problem = app->runner.runLine(line); !problem.empty())
            return fail("runner: " + line + ": " + problem);
        const auto& errors = app->engine.errors();
        if (errors.size() > errorsSeen)
            return fail("log after " + line + ": " + errors[errorsSeen]);
        if (!storeReports.empty()) return fail("save store: " + storeReports.front());
        result.scenes.insert(app->engine.sceneName());
    }
    return result;
}

}  // namespace soak
