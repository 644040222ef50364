#include "app/window/window_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/session.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {
constexpr float kLongestFrame = 0.1f;  // after a stall the game steps on, it does not leap
constexpr Uint64 kNetworkRecheckMs = 5000;

void readDevice(engine::DeviceState& device) {
    device.network = sdl::hasDefaultRoute();
    device.language = sdl::preferredLanguage();
    device.platform = sdl::sdlPlatform();
}

// What a window run and a screenshot share: the desktop's device, ads and save folder.
session::Port desktopPort(const Options& o, sdl::SdlBackend& backend) {
    session::Port port;
    port.options = o;
    port.dataDir = sdl::userDataFolder();
    port.backend = &backend;
    port.readDevice = readDevice;
    port.installAds = [](engine::Engine& e) { ads_sim::installSimulatedAds(e); };
    return port;
}

int play(const Options& o, engine::Engine& engine, sdl::SdlBackend& backend) {
    Uint64 last = SDL_GetTicks64(), lastNetworkCheck = last;
    while (!engine.quitRequested()) {
        Uint64 now = SDL_GetTicks64();
        float dt = std::min(kLongestFrame, (now - last) / 1000.0f);
        last = now;
        if (!o.offline && now - lastNetworkCheck > kNetworkRecheckMs) {
            engine.device().network = sdl::hasDefaultRoute();
            lastNetworkCheck = now;
        }
        engine.frame(dt);
        if (!backend.vsynced() || backend.minimised()) {
            Uint64 spent = SDL_GetTicks64() - now;
            if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
        }
    }
    return 0;
}
}  // namespace

int runWindow(const Options& o) {
    sdl::WindowConfig config;
    config.contentDir = o.contentDir;
    // The start-up benchmark sets ESCAPE_BENCH_FIRST_FRAME: the app says when its first frame
    // is on screen and ends.
    if (std::getenv("ESCAPE_BENCH_FIRST_FRAME"))
        config.firstFramePresented = [] {
            std::printf("first frame presented\n");
            std::fflush(stdout);
            if (engine::Engine::hasCurrent()) engine::Engine::current().requestQuit();
        };
    sdl::SdlBackend backend(config);
    session::Port port = desktopPort(o, backend);
    port.frameLoop = [&](engine::Engine& engine) { return play(o, engine, backend); };
    return session::run(port);
}

int runScreenshot(const Options& o) {
    sdl::WindowConfig config;
    config.contentDir = o.contentDir;
    config.vsync = false;
    sdl::SdlBackend backend(config);
    session::Port port = desktopPort(o, backend);
    port.frameLoop = [&](engine::Engine& engine) {
        return backend.saveScreenshot(engine, o.screenshot) ? 0 : 1;
    };
    return session::run(port);
}
