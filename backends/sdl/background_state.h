#pragma once

#include <SDL.h>

#include <optional>

namespace sdl {

// Whether the app is in the background, as the window's events tell it: losing focus or
// being minimised sends it there, focus or a restore brings it back. The game hears of each
// change once, though the two kinds of event often come together. On a phone only a real
// pause counts: the notification shade or a system dialog takes the focus from a game that
// stays on screen, and coming back from that must not bring the resume interstitial.
class BackgroundState {
  public:
    explicit BackgroundState(bool focusCounts = true) : focusCounts_(focusCounts) {}

    // The new state when this event changes it.
    std::optional<bool> onWindowEvent(Uint8 windowEvent);
    // Android's own notices of the app leaving and coming back.
    std::optional<bool> onAppEvent(Uint32 eventType);
    bool inBackground() const { return background_; }
    bool minimised() const { return minimised_; }

  private:
    std::optional<bool> set(bool background);

    bool focusCounts_;
    bool background_ = false;
    bool minimised_ = false;
};

}  // namespace sdl
