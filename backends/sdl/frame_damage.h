#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/frame_look.h"
#include "backends/sdl/letterbox.h"

namespace sdl {

// The part of the output, in whole pixels, where `after` can differ from `before`: the
// areas that the items which differ painted before and paint now, grown by a pixel for the
// filtering at their edges. Nothing when the frame is best painted whole: another output
// size, a changed GUI pass, or a damage over a large share of the output (a fade, a slide),
// where one full repaint costs less than clipping every item to it.
std::optional<SDL_Rect> damagedArea(const FrameLook& before, const FrameLook& after,
                                    const Letterbox& box);

// The pixels an item can touch, in output pixels: its rectangle (the square of its diagonal
// when turned; a label's text may spill over its rectangle, so its whole frame) within its
// frames. Empty when it touches none.
SDL_Rect paintedPixels(const DrawItem& item, const Letterbox& box);

}  // namespace sdl
