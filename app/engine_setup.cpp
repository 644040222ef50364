#include "app/engine_setup.h"

#include "engine/ads/simulated_ads.h"
#include "engine/engine.h"
#include "engine/physics/physics_system.h"

void setUpEngine(engine::Engine& engine) {
    physics::install(engine);
    engine::installSimulatedAds(engine);
}
