// What one headless engine frame costs: the game's room as a returning player sees it, set
// against the 60 Hz frame, and the strip room of 480 views set against one of 120 (a frame
// should cost what is live and seen, not what the scene holds).
//   window_headless_frame_bench GAME_CONTENT_DIR WORK_DIR [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/headless/headless_backend.h"
#include "bench_room.h"
#include "engine/engine.h"
#include "engine/sqlite_store.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"

namespace {

constexpr double kSixtyHertzUs = 1e6 / 60;

struct Headless {
    explicit Headless(const std::string& contentDir)
        : engine(engine::Content(contentDir), std::make_unique<engine::MemoryStore>(), backend) {
        setUpEngine(engine);
    }
    void load(const std::string& scene) {
        std::string error;
        if (!engine.loadSceneNow(scene, &error)) throw std::runtime_error(error);
    }
    void frames(int n) {
        for (int i = 0; i < n; i++) engine.frame(1.0f / 60);
    }
    headless::HeadlessBackend backend;
    engine::Engine engine;
};

double medianFrameUs(Headless& run, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> us;
    us.reserve(frames);
    for (int i = 0; i < frames; i++) {
        auto a = Clock::now();
        run.engine.frame(1.0f / 60);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - a).count());
    }
    std::sort(us.begin(), us.end());
    return us[us.size() / 2];
}

// Both first-visit windows closed before and the loading cover lifted: the room at rest.
double roomFrameUs(const std::string& contentDir, int frames) {
    Headless run(contentDir);
    run.load("room1");
    FlagManager::Instance()->flags[flag::kStoryClosed] = true;
    FlagManager::Instance()->flags[flag::kHowToClosed] = true;
    run.load("room1");
    run.frames(120);
    return medianFrameUs(run, frames);
}

double stripFrameUs(const std::filesystem::path& dir, int frames) {
    Headless run(dir.string());
    run.load("strip");
    run.frames(10);
    return medianFrameUs(run, frames);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: window_headless_frame_bench GAME_CONTENT_DIR WORK_DIR [FRAMES]\n");
        return 2;
    }
    registerGameKinds();
    int frames = argc > 3 ? std::max(100, std::atoi(argv[3])) : 3000;
    std::filesystem::path work = argv[2];
    bench::writeStripRoom(work / "strip120", 120, 4);
    bench::writeStripRoom(work / "strip480", 480, 4);

    double room = roomFrameUs(argv[1], frames);
    std::printf(
        "headless frame of room1, median of %d: %.1f us, %.2f %% of a 60 Hz frame "
        "(target <= 33 us, 0.2 %%)\n",
        frames, room, 100 * room / kSixtyHertzUs);
    double few = stripFrameUs(work / "strip120", frames);
    double many = stripFrameUs(work / "strip480", frames);
    std::printf(
        "headless frame of the strip room: 120 views %.2f us, 480 views %.2f us, "
        "ratio %.2f (target <= 1.2)\n",
        few, many, many / few);
    return 0;
}
