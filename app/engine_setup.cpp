#include "app/engine_setup.h"

#include "engine/engine.h"

void setUpEngine(engine::Engine&) {}
