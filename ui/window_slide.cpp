/*
 * Stops a window's earlier slides before starting the new one; an empty reference does nothing.
 */
#include "ui/window_slide.h"

#include "platform/tween.h"

void slideWindow(const platform::ObjectRef& window, platform::Vec2 target, float seconds) {
    platform::Object* rect = window.get();
    if (!rect) return;
    platform::stopSlides(*rect);
    platform::slide(*rect, target, seconds);
}
