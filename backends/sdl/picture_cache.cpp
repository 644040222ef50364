#include "backends/sdl/picture_cache.h"

#include <SDL_image.h>

namespace sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, const engine::Content& content, LogSink log)
    : renderer_(renderer), content_(content), log_(std::move(log)) {}

PictureCache::~PictureCache() { clear(); }

void PictureCache::clear() {
    for (auto& [name, texture] : textures_.made) SDL_DestroyTexture(texture);
    textures_.made.clear();
}

SDL_Texture* PictureCache::texture(const std::string& name) {
    return textures_.get(name, [this](const std::string& n) { return decode(n); });
}

SDL_Texture* PictureCache::decode(const std::string& name) {
    auto path = content_.picturePath(name);
    if (!path) {
        log_("picture file '" + name + "' is not in " + (content_.dir() / "pictures").string());
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(path->c_str());
    if (!surface) {
        log_("cannot decode picture file " + path->string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        log_("cannot make a texture of picture file " + path->string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    decodes_++;
    return texture;
}

void PictureCache::keepOnly(const std::set<std::string>& keep) {
    for (auto it = textures_.made.begin(); it != textures_.made.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second);
        it = textures_.made.erase(it);
    }
}

}  // namespace sdl
