#include "backends/sdl/gui_textures.h"

#include <algorithm>
#include <vector>

namespace sdl {

GuiTextures::~GuiTextures() {
    for (auto& [source, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

namespace {
Uint8 channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
}  // namespace

void GuiTextures::upload(const platform::Texture& source, Entry& entry) {
    int w = std::max(1, source.width()), h = std::max(1, source.height());
    if (!entry.texture || entry.width != w || entry.height != h) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STATIC, w, h);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.width = w;
        entry.height = h;
    }
    std::vector<Uint8> pixels(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < source.height(); y++)
        for (int x = 0; x < source.width(); x++) {
            platform::Color c = source.pixel(x, y);
            Uint8* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = channel(c.r), p[1] = channel(c.g), p[2] = channel(c.b), p[3] = channel(c.a);
        }
    if (entry.texture) SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), w * 4);
    entry.version = source.version();
}

SDL_Texture* GuiTextures::texture(const platform::Texture& source) {
    Entry& entry = entries_[&source];
    entry.used = true;
    if (entry.version != source.version() || entry.width != std::max(1, source.width()) ||
        entry.height != std::max(1, source.height()))
        upload(source, entry);
    return entry.texture;
}

void GuiTextures::endFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second.texture);
        it = entries_.erase(it);
    }
}

}  // namespace sdl
