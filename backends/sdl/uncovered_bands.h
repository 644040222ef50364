#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "backends/sdl/draw_list.h"
#include "backends/sdl/letterbox.h"

namespace sdl {

// A large item under opaque ones that span its whole width (the room's backdrop under the
// view and the bar) is painted only in the bands of rows they leave showing: the pixels
// those covers paint do not depend on what was under them, so the frame reads the same and
// far fewer pixels are painted twice. Nothing when the item is painted whole; no bands when
// nothing of it shows.
std::optional<std::vector<SDL_Rect>> uncoveredBands(const std::vector<DrawItem>& items,
                                                    size_t index, const Letterbox& box,
                                                    const OpacityTest& opaque);

}  // namespace sdl
