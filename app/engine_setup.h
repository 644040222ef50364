#pragma once

namespace engine {
class Engine;
}

// Sets up a new engine as the desktop port does (app/session.h): the engine modules
// (physics, ...) and the simulated ad services. Tests and benchmarks that make an engine
// themselves call it.
void setUpEngine(engine::Engine& engine);
