#pragma once

#include "backends/sdl/draw_list.h"

namespace window_test {

// One item of a draw list over the whole canvas, as the tests of the list's passes build them.
inline sdl::DrawItem drawItem(sdl::DrawItem::Kind kind, platform::Rect rect, float alpha = 1,
                              const char* picture = "") {
    sdl::DrawItem d;
    d.kind = kind;
    d.rect = rect;
    d.clip = {{0, 0}, {1080, 1920}};
    d.tint = {1, 1, 1, alpha};
    d.picture = picture;
    return d;
}

}  // namespace window_test
