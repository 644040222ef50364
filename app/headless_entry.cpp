#include "app/headless_entry.h"

#include <iostream>

#include "app/session.h"
#include "backends/headless/headless_backend.h"
#include "engine/ads/simulated_ads.h"

int runHeadless(const Options& options) {
    if (options.script.empty()) {
        std::cerr << "escape: --headless needs --script FILE\n";
        return 2;
    }
    headless::HeadlessBackend backend;
    session::Port port;
    port.options = options;
    port.backend = &backend;
    port.installAds = [](engine::Engine& e) { engine::installSimulatedAds(e); };
    return session::run(port);
}
