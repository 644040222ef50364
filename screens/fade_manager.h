#pragma once

#include <string>

#include "state/singleton_component.h"

// Every change of scene goes through here: darken, load at full black, brighten.
class FadeManager : public SingletonComponent<FadeManager> {
public:
    // The first fade of a run lives to its end; a later one removes only itself, since the
    // object it sits on may carry other things of its scene.
    void awake() override { keepFirstCopy(*this, Duplicate::OwnComponent); }
    void LoadLevel(const std::string& scene, float interval);
};
