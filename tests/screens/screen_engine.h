#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/headless_engine.h"

// The screen tests' engine, over the game's content or the fixtures, with an in-memory store
// unless given another.
struct ScreenEngine : HeadlessEngine {
    using HeadlessEngine::HeadlessEngine;

    void load(const std::string& scene) {
        std::string error;
        if (!engine.loadSceneNow(scene, &error)) throw std::runtime_error(error);
    }
    void frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; i++) engine.frame(dt);
    }
    void seconds(float s, float dt = 1.0f / 60) { frames(static_cast<int>(s / dt + 0.5f), dt); }

    // The fade overlay's opacity drawn in the last frame, if it was drawn.
    std::optional<float> overlay() const {
        for (const auto& draw : engine.guiDraws())
            if (draw.width == backend.screenWidth() && draw.height == backend.screenHeight())
                return draw.tint.a;
        return std::nullopt;
    }

    template <class T>
    int liveCount() const {
        int n = 0;
        for (platform::Component* c : engine.liveComponents())
            if (dynamic_cast<T*>(c)) n++;
        return n;
    }

    template <class T>
    T* find() const {
        for (platform::Component* c : engine.liveComponents())
            if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
};
