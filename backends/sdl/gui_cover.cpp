/*
 * Looks for one GUI draw that hides everything beneath it. A single draw has to do both, cover the
 * window and be opaque; several that cover it only together do not count.
 */
#include "backends/sdl/gui_cover.h"

#include "engine/engine.h"

namespace sdl {

namespace {
bool opaque(const engine::GuiDraw& draw) {
    // A tint below full alpha lets the scene through even where the texture is solid.
    if (!draw.texture || draw.tint.a < 1) return false;
    const platform::Texture& t = *draw.texture;
    for (int y = 0; y < t.height(); y++)
        for (int x = 0; x < t.width(); x++)
            if (t.pixel(x, y).a < 1) return false;
    return true;
}

bool coversWindow(const engine::GuiDraw& draw, float width, float height) {
    return draw.x <= 0 && draw.y <= 0 && draw.x + draw.width >= width &&
           draw.y + draw.height >= height;
}
}  // namespace

bool guiCoversWindow(engine::Engine& engine) {
    float width = static_cast<float>(engine.backend().screenWidth());
    float height = static_cast<float>(engine.backend().screenHeight());
    // The bounds are tested first, so the pixel scan runs only for draws that cover the window.
    for (const engine::GuiDraw& draw : engine.guiDraws())
        if (coversWindow(draw, width, height) && opaque(draw)) return true;
    return false;
}

}  // namespace sdl
