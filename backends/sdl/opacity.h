#pragma once

#include <SDL.h>

namespace sdl {

// Whether every pixel of a decoded picture is fully opaque. Pictures with a colour key, and
// palettes with any entry that is not opaque, count as not opaque, used or not.
bool wholeOpaque(SDL_Surface& surface);

}  // namespace sdl
