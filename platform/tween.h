#pragma once

#include "platform/geometry.h"

namespace platform {

class Object;

// Slides a UI rectangle from where it is to `target` over `duration` seconds, easing
// out-quad. Duration 0 places it at once. A running slide of the same object is not
// cancelled; the later slide writes last in each frame.
void slide(Object& object, Vec2 target, float duration);
// Ends the object's running slides where they stand, so that a new slide is the only one
// moving it (a window closed while it is still sliding in stays closed).
void stopSlides(Object& object);

}  // namespace platform
