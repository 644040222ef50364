#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/state/singleton_component.h"
#include "platform/gui.h"

// Every change of scene goes through here: the screen darkens over `interval` seconds, the
// next scene loads at full black, and it brightens again over the same interval. The service
// outlives scene loads, so one transition spans both scenes.
class FadeManager : public SingletonComponent<FadeManager> {
  public:
    void awake() override;
    void onGui() override;

    // Starts a transition and returns after its first step. A call during a running
    // transition starts a second one beside it.
    void LoadLevel(const std::string& scene, float interval);

    // What the overlay shows: drawn only while fading.
    bool fading() const { return isFading; }
    float opacity() const { return fadeAlpha; }
    // Transitions started and not yet brightened again. Two may overlap, and the overlay's
    // `fading` ends with the first of them.
    int underWay() const { return underWay_; }

  private:
    std::function<bool()> TransScene(const std::string& scene, float interval);

    std::unique_ptr<platform::Texture> blackTexture;
    float fadeAlpha = 0;
    bool isFading = false;
    int underWay_ = 0;
};

// LoadLevel on the live FadeManager; nothing (after the lookup's log line) without one.
void fadeTo(const std::string& scene, float interval);

// Position of `time` within a phase of `interval` seconds, 0..1. A phase of no length is at
// its start (the fade never divides 0 by 0): with interval 0 the frame of the call is clear
// and the frame of the load is black.
float fadeRatio(float time, float interval);
