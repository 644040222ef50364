#include "backends/sdl/window_main.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/engine_setup.h"
#include "app/runner.h"
#include "app/startup.h"
#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace sdl {

namespace {
constexpr float kLongestFrame = 0.1f;  // after a stall the game steps on, it does not leap
constexpr Uint64 kNetworkRecheckMs = 5000;
constexpr Uint64 kFrameMs = 16;
// A mouse moving over a still screen sends events faster than frames are useful.
constexpr Uint64 kShortestFrameMs = 4;

std::string dataDirFor(const Options& o) {
    if (!o.dataDir.empty()) return o.dataDir;
    std::string folder = userDataFolder();
    return folder.empty() ? defaultDataDir() : folder;
}

// The start-up benchmark sets ESCAPE_BENCH_FIRST_FRAME: the app says when its first frame
// is on screen and ends. The still-screen one sets ESCAPE_BENCH_REDRAW_ALWAYS for its
// yardstick.
WindowConfig configFor(const Options& o, engine::Engine** running) {
    WindowConfig config;
    config.contentDir = o.contentDir;
    config.redrawAlways = std::getenv("ESCAPE_BENCH_REDRAW_ALWAYS") != nullptr;
    if (std::getenv("ESCAPE_BENCH_FIRST_FRAME"))
        config.firstFramePresented = [running] {
            std::printf("first frame presented\n");
            std::fflush(stdout);
            if (*running) (*running)->requestQuit();
        };
    return config;
}

void readDevice(const Options& o, engine::DeviceState& device) {
    device.network = hasDefaultRoute();
    device.language = preferredLanguage();
    device.platform = sdlPlatform();
    applyDeviceOptions(o, device);
}

bool startScene(engine::Engine& engine) {
    std::string start = engine.content().setting("startScene");
    return start.empty() || engine.loadSceneNow(start);
}

bool runScript(const Options& o, engine::Engine& engine) {
    if (o.script.empty()) return true;
    std::ifstream script(o.script);
    if (!script) {
        std::cerr << "escape: cannot read script " << o.script << "\n";
        return false;
    }
    ScenarioRunner runner(engine, std::cout);
    addGameCommands(runner);
    return runner.run(script, std::cerr);
}

void play(const Options& o, engine::Engine& engine, SdlBackend& backend) {
    Uint64 last = SDL_GetTicks64(), lastNetworkCheck = last;
    while (!engine.quitRequested()) {
        Uint64 now = SDL_GetTicks64();
        float dt = std::min(kLongestFrame, (now - last) / 1000.0f);
        last = now;
        if (!o.offline && now - lastNetworkCheck > kNetworkRecheckMs) {
            engine.device().network = hasDefaultRoute();
            lastNetworkCheck = now;
        }
        engine.frame(dt);
        // A presented frame waits for the screen when it is synced, else for the frame's
        // time. One that changed nothing waits as long but wakes for input at once. Either
        // way the clock and the timers keep running at the frame rate.
        Uint64 spent = SDL_GetTicks64() - now;
        if (backend.presentedLastFrame()) {
            bool synced = backend.vsynced() && !backend.minimised();
            if (!synced && spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
            continue;
        }
        if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
        spent = SDL_GetTicks64() - now;
        if (spent < kFrameMs) backend.waitForEvents(static_cast<Uint32>(kFrameMs - spent));
    }
}
}  // namespace

int runWindow(const Options& o) {
    engine::Engine* running = nullptr;
    SdlBackend backend(configFor(o, &running));
    engine::Engine engine(engine::Content(o.contentDir), openStore(dataDirFor(o)), backend);
    running = &engine;
    setUpEngine(engine);
    readDevice(o, engine.device());
    if (!startScene(engine) || !runScript(o, engine)) return 1;
    play(o, engine, backend);
    return 0;
}

int runScreenshot(const Options& o) {
    WindowConfig config;
    config.contentDir = o.contentDir;
    config.vsync = false;
    SdlBackend backend(config);
    engine::Engine engine(engine::Content(o.contentDir), openStore(dataDirFor(o)), backend);
    setUpEngine(engine);
    readDevice(o, engine.device());
    if (!startScene(engine) || !runScript(o, engine)) return 1;
    return backend.saveScreenshot(engine, o.screenshot) ? 0 : 1;
}

}  // namespace sdl
