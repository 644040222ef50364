#pragma once

namespace engine {
class Engine;
}

// Installs the engine modules that the game needs (physics, ...) on a new engine. Every
// place that makes an engine (the app, the tests) calls it.
void setUpEngine(engine::Engine& engine);
