/*
 * Hands one engine first to the session modules, then to the simulated ads.
 */
#include "app/engine_setup.h"

#include "app/session.h"
#include "backends/ads_sim/simulated_ads.h"

void setUpEngine(engine::Engine& engine) {
    session::installModules(engine);
    ads_sim::installSimulatedAds(engine);
}
