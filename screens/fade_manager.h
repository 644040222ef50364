#pragma once

#include <string>

#include "state/singleton_component.h"

// Every change of scene goes through here: darken, load at full black, brighten.
class FadeManager : public SingletonComponent<FadeManager> {
public:
    void LoadLevel(const std::string& scene, float interval);
};
