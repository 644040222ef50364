/*
 * Slides a window to a target in place of any slide it is already making, optionally with the
 * window sound.
 */
#include "game/ui/window_slide.h"

#include "game/sound/audio_manager.h"
#include "platform/tween.h"

namespace {
constexpr int kWindowSound = 35;
}  // namespace

void slideWindow(const platform::ObjectRef& window, platform::Vec2 target, float seconds) {
    platform::Object* rect = window.get();
    if (!rect) return;
    platform::stopSlides(*rect);
    platform::slide(*rect, target, seconds);
}

void slideWindowWithSound(const platform::ObjectRef& window, platform::Vec2 target, float seconds) {
    // Plays before the reference is checked, so an empty one still sounds.
    playSoundEffect(kWindowSound);
    slideWindow(window, target, seconds);
}
