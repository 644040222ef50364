#pragma once

#include "platform/geometry.h"

namespace engine {

class Engine;

// What a tap at a point of the canvas reached.
enum class TapOutcome {
    Nothing,     // no control, list or full-screen ad was there
    Control,     // a control under the point took it
    FullScreen,  // a full-screen ad took it (its close control, or any point while it is up)
    List,        // an open drop-down list took it: a row picked, or the list closed
};

// A tap as a finger makes it in the window, press and release at one point: an open
// drop-down list takes it first (a row picks, elsewhere the list closes), then a full-screen
// ad, then the topmost shown control.
TapOutcome tapLikeAFinger(Engine& engine, platform::Vec2 point);

}  // namespace engine
