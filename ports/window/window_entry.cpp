#include "ports/window/window_entry.h"

#include <cstdio>
#include <cstdlib>

#include "app/session.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"
#include "ports/window/sdl_port.h"

namespace {
// What a window run and a screenshot share: the desktop's device, ads and save folder. A
// desktop has no ad network: no ads, unless --simulated-ads asks for the simulated ones.
session::Port desktopPort(const Options& o, sdl::SdlBackend& backend) {
    session::Port port;
    port.options = o;
    port.dataDir = sdl::userDataFolder();
    port.backend = &backend;
    port.content = &backend.content();
    port.readDevice = readSdlDevice;
    if (o.simulatedAds)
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
    // A player's run keeps its flags for the next start when it loses the focus and when it
    // quits; a run that plays a script first is a developer's, its store left to the script.
    port.keepsResumeRecord = o.script.empty();
    port.frameLoop = [&](engine::Engine& engine) {
        int status = playFrames(o, engine, backend, [] { return sdl::hasDefaultRoute(); });
        if (o.script.empty()) session::keepResumeRecord(engine);
        return status;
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
