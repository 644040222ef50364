#pragma once

#include <SDL.h>

#include <map>
#include <set>
#include <string>

#include "backends/sdl/decode_once.h"
#include "backends/sdl/log_sink.h"
#include "engine/content.h"

namespace sdl {

// Decoded pictures as renderer textures. A picture is decoded the first time it is drawn and
// released when the residency says it is far out of sight. A file that cannot be decoded, or
// whose header claims more than can be drawn, is reported once, naming it, and then drawn as
// nothing.
class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, const engine::Content& content, LogSink log);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // nullptr when the picture is missing or broken.
    SDL_Texture* texture(const std::string& name);
    // Releases every decoded picture whose name is not in `keep`.
    void keepOnly(const std::set<std::string>& keep);
    void clear();

    bool resident(const std::string& name) const { return textures_.made.count(name) > 0; }
    size_t residentCount() const { return textures_.made.size(); }
    long decodeCount() const { return decodes_; }

  private:
    SDL_Texture* decode(const std::string& name);
    // The content limit, or the renderer's largest texture when that is smaller.
    long long largestSide() const;

    SDL_Renderer* renderer_;
    const engine::Content& content_;
    LogSink log_;
    DecodeOnce<SDL_Texture*> textures_;
    long decodes_ = 0;
};

}  // namespace sdl
