#include "backends/sdl/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "backends/sdl/opacity.h"
#include "engine/picture_header.h"

namespace sdl {

PictureCache::PictureCache(SDL_Renderer* renderer, const engine::Content& content, LogSink log)
    : renderer_(renderer), content_(content), log_(std::move(log)) {}

PictureCache::~PictureCache() {
    // The renderer must still exist here, as destroying it frees its textures itself.
    clear();
}

void PictureCache::clear() {
    for (auto& [name, texture] : textures_.made) SDL_DestroyTexture(texture);
    textures_.made.clear();
    fromHalf_.clear();
}

namespace {
// "rooms/hall.png" -> "rooms/hall.half.png"
std::string halfSizeName(const std::string& name) {
    size_t slash = name.rfind('/');
    size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder: "rooms.old/hall" becomes
    // "rooms.old/hall.half".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + ".half";
    return name.substr(0, dot) + ".half" + name.substr(dot);
}
}  // namespace

void PictureCache::setDrawScale(float scale) {
    // The small margin lets a scale that rounding left just above one half still count as half.
    bool half = scale <= 0.5f + 1e-4f;
    if (half == halfSize_) return;
    halfSize_ = half;
    if (half) return;  // the full pictures already made are as good, only larger
    // The loop runs over a copy of the set, because release erases from the set itself and would
    // break the iteration.
    for (auto names = fromHalf_; const auto& name : names) release(name);
}

void PictureCache::release(const std::string& name) {
    if (auto it = textures_.made.find(name); it != textures_.made.end()) {
        SDL_DestroyTexture(it->second);
        textures_.made.erase(it);
    }
    fromHalf_.erase(name);
}

SDL_Texture* PictureCache::texture(const std::string& name) {
    return textures_.get(name, [this](const std::string& n) {
        SDL_Texture* texture = decode(n);
        if (texture && lastOpaque_) opaque_.insert(n);
        return texture;
    });
}

// "" when the copy's header states half the full picture's size, within a pixel on each
// side; else what is wrong. Only the headers are read: a copy of a picture of another shape,
// a stray 1 x 1 file or an old copy of a resized picture would otherwise show in the
// picture's place. (A copy of a picture of the same size is for the art tools' checks, which
// compare every copy with a fresh rendering of its own source.)
std::string PictureCache::halfSizeProblem(const std::filesystem::path& half,
                                          const std::filesystem::path& full) const {
    auto h = engine::readPictureHeader(content_.files(), half);
    auto f = engine::readPictureHeader(content_.files(), full);
    if (!h || !f) return "";  // decoding names a file it cannot read
    auto within = [](long long copy, long long side) { return std::llabs(2 * copy - side) <= 2; };
    if (within(h->width, f->width) && within(h->height, f->height)) return "";
    return "it is " + std::to_string(h->width) + " x " + std::to_string(h->height) +
           ", not half of the picture's " + std::to_string(f->width) + " x " +
           std::to_string(f->height);
}

// A half-size copy that cannot be used is reported once and the full picture drawn instead.
SDL_Texture* PictureCache::decode(const std::string& name) {
    auto path = content_.picturePath(name);
    if (halfSize_ && path && !badHalf_.count(name))
        if (auto half = content_.picturePath(halfSizeName(name))) {
            if (std::string problem = halfSizeProblem(*half, *path); !problem.empty()) {
                badHalf_.insert(name);
                log_("half-size copy " + half->string() + " is not drawn: " + problem +
                     "; the full picture is drawn");
            } else if (SDL_Texture* texture = decodeFile(*half)) {
                fromHalf_.insert(name);
                return texture;
            }
        }
    if (!path) {
        log_("picture file '" + name + "' is not in " + (content_.dir() / "pictures").string());
        return nullptr;
    }
    return decodeFile(*path);
}

SDL_Texture* PictureCache::decodeFile(const std::filesystem::path& path) {
    // The size is read from the header first: a decoder handed a small file that claims a
    // huge picture allocates, and sometimes writes, far beyond what any screen needs.
    auto header = engine::readPictureHeader(content_.files(), path);
    if (std::string problem = header ? engine::sizeProblem(*header, largestSide())
                                     : engine::pictureProblem(content_.files(), path);
        !problem.empty()) {
        log_("cannot decode picture file " + path.string() + ": " + problem);
        return nullptr;
    }
    // The decoder of the format the header was checked for, never another one's guess.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SDL_Surface* surface = file ? IMG_LoadTyped_RW(file, 1, header->format.c_str()) : nullptr;
    if (!surface) {
        log_("cannot decode picture file " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    lastOpaque_ = wholeOpaque(*surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        log_("cannot make a texture of picture file " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    decodes_++;
    return texture;
}

long long PictureCache::largestSide() const {
    // A failed query or a reported limit of 0 leaves the content limit in force.
    long long side = engine::kMaxPictureSide;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) side = std::min<long long>(side, info.max_texture_width);
        if (info.max_texture_height > 0) side = std::min<long long>(side, info.max_texture_height);
    }
    return side;
}

void PictureCache::keepOnly(const std::set<std::string>& keep) {
    for (auto it = textures_.made.begin(); it != textures_.made.end();) {
        if (keep.count(it->first)) {
            ++it;
            continue;
        }
        SDL_DestroyTexture(it->second);
        // The name is read from the entry, so this comes before the entry is erased.
        fromHalf_.erase(it->first);
        it = textures_.made.erase(it);
    }
}

}  // namespace sdl
