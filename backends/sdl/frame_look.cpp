/*
 * Takes a snapshot of what a frame would show and compares two such snapshots. lookOf takes over
 * the draw list and copies the GUI pass, down to the texture pixels, so the result stays valid
 * after the engine changes or frees a texture. The comparisons are exact, with no tolerance for
 * floats, and item order counts.
 */
#include "backends/sdl/frame_look.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/gui.h"

namespace sdl {

namespace {
bool same(const platform::Color& a, const platform::Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool same(const platform::Rect& a, const platform::Rect& b) {
    return a.center == b.center && a.size == b.size;
}

bool same(const DrawItem& a, const DrawItem& b) {
    return a.kind == b.kind && same(a.rect, b.rect) && same(a.clip, b.clip) &&
           same(a.tint, b.tint) && a.rotation == b.rotation && a.fontSize == b.fontSize &&
           a.picture == b.picture && a.text == b.text && a.align == b.align;
}

// Declared ahead of sameList, whose lambda calls it: argument-dependent lookup does not search an
// unnamed namespace, so a later definition alone would not be found.
bool same(const FrameLook::GuiItem& a, const FrameLook::GuiItem& b);

template <class T>
bool sameList(const std::vector<T>& a, const std::vector<T>& b) {
    // With both ends given, std::equal also returns false for lists of different length and never
    // reads past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return same(x, y); });
}

// The pixels come last because they cost most; a difference in any field before them ends the
// comparison early.
bool same(const FrameLook::GuiItem& a, const FrameLook::GuiItem& b) {
    return same(a.tint, b.tint) && a.x == b.x && a.y == b.y && a.width == b.width &&
           a.height == b.height && a.textured == b.textured && a.textureWidth == b.textureWidth &&
           a.textureHeight == b.textureHeight && sameList(a.pixels, b.pixels);
}

FrameLook::GuiItem guiItem(const engine::GuiDraw& draw) {
    FrameLook::GuiItem item{
        draw.tint, draw.x, draw.y, draw.width, draw.height, draw.texture != nullptr, 0, 0, {}};
    // Without a texture the sizes stay 0 and the pixel list empty. With one, the pixels are stored
    // row by row, so a 4 by 2 texture gives 8 entries.
    if (const platform::Texture* t = draw.texture) {
        item.textureWidth = t->width();
        item.textureHeight = t->height();
        item.pixels.reserve(static_cast<size_t>(t->width()) * t->height());
        for (int y = 0; y < t->height(); y++)
            for (int x = 0; x < t->width(); x++) item.pixels.push_back(t->pixel(x, y));
    }
    return item;
}
}  // namespace

// The draw list is passed by value and moved on, so a caller that moves its list in avoids a copy.
FrameLook lookOf(std::vector<DrawItem> items, const engine::Engine& engine, const Letterbox& box) {
    FrameLook look;
    look.items = std::move(items);
    for (const engine::GuiDraw& draw : engine.guiDraws()) look.gui.push_back(guiItem(draw));
    look.outputWidth = box.outputWidth();
    look.outputHeight = box.outputHeight();
    return look;
}

bool sameLook(const FrameLook& a, const FrameLook& b) {
    return a.outputWidth == b.outputWidth && a.outputHeight == b.outputHeight &&
           sameList(a.items, b.items) && sameGui(a, b);
}

bool sameItem(const DrawItem& a, const DrawItem& b) {
    return same(a, b);
}

bool sameGui(const FrameLook& a, const FrameLook& b) {
    return sameList(a.gui, b.gui);
}

}  // namespace sdl
