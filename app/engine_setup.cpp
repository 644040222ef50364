#include "app/engine_setup.h"

#include "engine/ads/simulated_ads.h"
#include "engine/engine.h"

void setUpEngine(engine::Engine& engine) { engine::installSimulatedAds(engine); }
