/*
 * Folds window and app events into one background flag, and hands back a value only when that flag
 * flips.
 */
#include "backends/sdl/background_state.h"

namespace sdl {

std::optional<bool> BackgroundState::set(bool background) {
    if (background == background_) return std::nullopt;
    background_ = background;
    return background;
}

std::optional<bool> BackgroundState::onWindowEvent(Uint8 windowEvent) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return focusCounts_ ? set(true) : std::nullopt;
        case SDL_WINDOWEVENT_MINIMIZED:
            // Recorded even when the background flag is already set: after a focus loss that
            // counted, this event returns nullopt, yet minimised() turns true.
            minimised_ = true;
            return set(true);
        // A minimised window that was maximised comes back as maximised, without a restore.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            return set(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return focusCounts_ ? set(false) : std::nullopt;
        default:
            return std::nullopt;
    }
}

// These apply whatever focusCounts_ says, and leave minimised_ as it was.
std::optional<bool> BackgroundState::onAppEvent(Uint32 eventType) {
    if (eventType == SDL_APP_WILLENTERBACKGROUND) return set(true);
    if (eventType == SDL_APP_DIDENTERFOREGROUND) return set(false);
    return std::nullopt;
}

}  // namespace sdl
