#pragma once

#include "platform/geometry.h"
#include "platform/object.h"

// Slides a window of the room (or the music window) to `target` over `seconds`. The newest
// slide of a window takes over from one still running: otherwise the how-to window, closed
// during its 1 s slide at room start, would come back when the 0.8 s close slide ended first.
void slideWindow(const platform::ObjectRef& window, platform::Vec2 target, float seconds);

// A window the player opens or closes: every one of them, the music window included, plays
// the window sound as it starts to slide.
void slideWindowWithSound(const platform::ObjectRef& window, platform::Vec2 target, float seconds);
