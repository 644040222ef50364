#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/letterbox.h"
#include "engine/input_event.h"

namespace sdl {

// The engine's reading of one SDL event of the player's, or nothing for any other event:
// presses, moves and releases of the left mouse button or a finger at their point on the
// letterboxed canvas, the wheel, and the back key (Escape stands in for it on a desktop
// keyboard). Mouse events that SDL makes up from touches are left out, so that a touch acts
// once. `pointScale`: output pixels per window coordinate (more than 1 on high-density
// screens).
std::optional<engine::InputEvent> inputEvent(const SDL_Event& event, const Letterbox& box,
                                             float pointScale = 1);

}  // namespace sdl
