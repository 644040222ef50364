/*
 * Plays a script through the session with the headless backend and simulated ads, and returns the
 * session's result; with no script it returns 2 before building anything.
 */
#include "app/headless_entry.h"

#include <iostream>

#include "app/session.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/headless/headless_backend.h"

int runHeadless(const Options& options) {
    if (options.script.empty()) {
        std::cerr << "escape: --headless needs --script FILE\n";
        return 2;
    }
    // The port holds only a pointer to it, so it must live until run returns.
    headless::HeadlessBackend backend;
    session::Port port;
    port.options = options;
    port.backend = &backend;
    port.installAds = [](engine::Engine& e) { ads_sim::installSimulatedAds(e); };
    return session::run(port);
}
