#pragma once

#include <memory>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "engine/sqlite_store.h"

// A headless engine on the test fixtures with every kind and engine module, as the app
// makes it, holding one loaded scene.
struct FixtureEngine {
    headless::HeadlessBackend backend;
    engine::Engine engine;

    explicit FixtureEngine(const std::string& scene)
        : engine(engine::Content(FIXTURE_CONTENT_DIR), std::make_unique<engine::MemoryStore>(),
                 backend) {
        registerGameKinds();
        setUpEngine(engine);
        std::string error;
        if (!engine.loadSceneNow(scene, &error)) throw std::runtime_error(error);
    }

    platform::Object& object(const std::string& path) {
        platform::Object* o = engine.findObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void runFor(double seconds, float dt = 1.0f / 60) {
        for (long n = std::lround(seconds / dt); n > 0; n--) engine.frame(dt);
    }
};
