#include "app/engine_setup.h"

#include "app/session.h"
#include "engine/ads/simulated_ads.h"

void setUpEngine(engine::Engine& engine) {
    session::installModules(engine);
    engine::installSimulatedAds(engine);
}
