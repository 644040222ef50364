#pragma once

#include <SDL.h>

#include <filesystem>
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
//
// A desktop window mostly shows the canvas at half its size or less. A big picture may come
// with a half-size copy beside it ("screens/splash.half.png" beside "screens/splash.png"),
// which is drawn while the canvas is shown at half size or less: a quarter of the pixels to
// decode, upload and keep, and sharper than the full picture shrunk without mipmaps. A copy
// whose header is not half the picture's size (within a pixel) is reported once by name and
// the full picture drawn.
class PictureCache {
  public:
    PictureCache(SDL_Renderer* renderer, const engine::Content& content, LogSink log);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // nullptr when the picture is missing or broken.
    SDL_Texture* texture(const std::string& name);
    // How many output pixels a canvas unit takes in the frame about to be drawn. Growing past
    // one half lets go of the half-size copies, so the full pictures are decoded in their place.
    void setDrawScale(float scale);
    bool fromHalfSizeCopy(const std::string& name) const { return fromHalf_.count(name) > 0; }
    // Releases every decoded picture whose name is not in `keep`.
    void keepOnly(const std::set<std::string>& keep);
    void clear();

    // Whether a picture decoded so far has no pixel that lets what is under it show; false
    // for one not decoded yet.
    bool opaque(const std::string& name) const { return opaque_.count(name) > 0; }
    bool resident(const std::string& name) const { return textures_.made.count(name) > 0; }
    size_t residentCount() const { return textures_.made.size(); }
    long decodeCount() const { return decodes_; }

  private:
    SDL_Texture* decode(const std::string& name);
    SDL_Texture* decodeFile(const std::filesystem::path& path);
    std::string halfSizeProblem(const std::filesystem::path& half,
                                const std::filesystem::path& full) const;
    void release(const std::string& name);
    // The content limit, or the renderer's largest texture when that is smaller.
    long long largestSide() const;

    SDL_Renderer* renderer_;
    const engine::Content& content_;
    LogSink log_;
    DecodeOnce<SDL_Texture*> textures_;
    bool halfSize_ = false;
    std::set<std::string> fromHalf_;
    std::set<std::string> badHalf_;  // pictures whose copy was refused, said once
    std::set<std::string> opaque_;   // kept when released: a picture stays what it is
    bool lastOpaque_ = false;
    long decodes_ = 0;
};

}  // namespace sdl
