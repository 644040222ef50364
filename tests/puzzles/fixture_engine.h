/*
 * Loads a fixture scene for a test and turns a failed load or a missing object into an exception.
 */
#pragma once

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "tests/headless_engine.h"

// A headless engine on the test fixtures holding one loaded scene.
struct FixtureEngine : HeadlessEngine {
    explicit FixtureEngine(const std::string& scene) : HeadlessEngine(FIXTURE_CONTENT_DIR) {
        std::string error;
        if (!engine.loadSceneNow(scene, &error)) throw std::runtime_error(error);
    }

    platform::Object& object(const std::string& path) {
        platform::Object* o = engine.findObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void runFor(double seconds, float dt = 1.0f / 60) {
        // Rounds to the nearest frame count, because a float dt can put the quotient just below a
        // whole number and truncation would lose a frame.
        for (long n = std::lround(seconds / dt); n > 0; n--) engine.frame(dt);
    }
};
