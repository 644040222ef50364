/*
 * Keeps one SDL texture for each source texture, keyed by its address, and owns it until the entry
 * is dropped. A lookup marks the entry as used, copies the source's pixels and uploads them only
 * when they or the size changed. The end of a frame frees the entries that no lookup marked. Since
 * the textures belong to the renderer, this object has to be cleared or destroyed before the
 * renderer is.
 */
#include "backends/sdl/gui_textures.h"

#include <algorithm>
#include <vector>

#include "backends/sdl/frame_sweep.h"

namespace sdl {

GuiTextures::~GuiTextures() {
    clear();
}

void GuiTextures::clear() {
    for (auto& [source, entry] : entries_) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

namespace {
Uint8 channel(float v) {
    // Clamping keeps the cast within a byte, and adding a half rounds to the nearest step: 0.5
    // gives 128 and 1 gives 255.
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
}
}  // namespace

void GuiTextures::upload(const platform::Texture& source, Entry& entry) {
    // SDL makes no texture without an area, so an empty source gets a single pixel, which stays
    // transparent because the buffer starts at zero.
    int w = std::max(1, source.width()), h = std::max(1, source.height());
    if (!entry.texture || entry.width != w || entry.height != h) {
        SDL_DestroyTexture(entry.texture);
        entry.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        // A new texture is copied without blending by default, which would ignore its alpha.
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = w;
        entry.height = h;
    }
    std::vector<Uint8> pixels(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < source.height(); y++)
        for (int x = 0; x < source.width(); x++) {
            platform::Color c = source.pixel(x, y);
            // Four bytes a pixel, row by row: with a width of 8, the pixel at x 3, y 2 starts at
            // byte 76.
            Uint8* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = channel(c.r), p[1] = channel(c.g), p[2] = channel(c.b), p[3] = channel(c.a);
        }
    if (entry.texture) SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), w * 4);
}

std::vector<platform::Color> GuiTextures::pixelsOf(const platform::Texture& source) {
    std::vector<platform::Color> out;
    out.reserve(static_cast<size_t>(source.width()) * source.height());
    for (int y = 0; y < source.height(); y++)
        for (int x = 0; x < source.width(); x++) out.push_back(source.pixel(x, y));
    return out;
}

namespace {
bool same(const std::vector<platform::Color>& a, const std::vector<platform::Color>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](auto& p, auto& q) {
               return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
           });
}
}  // namespace

SDL_Texture* GuiTextures::texture(const platform::Texture& source) {
    Entry& entry = entries_[&source];
    entry.used = true;
    std::vector<platform::Color> now = pixelsOf(source);
    // The size is compared on its own because the pixel lists have no shape: 2 by 8 and 4 by 4
    // both hold 16 colours.
    bool resized =
        entry.width != std::max(1, source.width()) || entry.height != std::max(1, source.height());
    if (!entry.texture || resized || !same(now, entry.pixels)) {
        upload(source, entry);
        entry.pixels = std::move(now);
    }
    // Null when SDL could not create the texture; the entry stays, and the next lookup tries
    // again.
    return entry.texture;
}

void GuiTextures::endFrame() {
    // Belongs after the frame's last lookup: an entry drawn in this frame survives, and goes at
    // the end of the first frame that does not draw it.
    sweepUnused(entries_, [](Entry& entry) { SDL_DestroyTexture(entry.texture); });
}

}  // namespace sdl
