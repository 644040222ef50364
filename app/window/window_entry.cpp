#include "app/window/window_entry.h"

#include <cstdio>
#include <cstdlib>

#include "app/session.h"
#include "app/window/sdl_port.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {
// What a window run and a screenshot share: the desktop's device, ads and save folder.
session::Port desktopPort(const Options& o, sdl::SdlBackend& backend) {
    session::Port port;
    port.options = o;
    port.dataDir = sdl::userDataFolder();
    port.backend = &backend;
    port.content = &backend.content();
    port.readDevice = readSdlDevice;
    port.installAds = [](engine::Engine& e) { ads_sim::installSimulatedAds(e); };
    return port;
}

}  // namespace

int runWindow(const Options& o) {
    sdl::WindowConfig config;
    config.contentDir = o.contentDir;
    // The start-up benchmark sets ESCAPE_BENCH_FIRST_FRAME: the app says when its first frame
    // is on screen and ends. The still-screen one sets ESCAPE_BENCH_REDRAW_ALWAYS for its
    // yardstick.
    config.redrawAlways = std::getenv("ESCAPE_BENCH_REDRAW_ALWAYS") != nullptr;
    if (std::getenv("ESCAPE_BENCH_FIRST_FRAME"))
        config.firstFramePresented = [] {
            std::printf("first frame presented\n");
            std::fflush(stdout);
            if (engine::Engine::hasCurrent()) engine::Engine::current().requestQuit();
        };
    sdl::SdlBackend backend(config);
    session::Port port = desktopPort(o, backend);
    port.frameLoop = [&](engine::Engine& engine) {
        return playFrames(o, engine, backend, [] { return sdl::hasDefaultRoute(); });
    };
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
