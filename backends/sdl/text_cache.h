#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "backends/sdl/log_sink.h"

namespace sdl {

// Text drawn in white into textures (the label's colour is applied when it is drawn), kept
// while a label shows it. Each character comes from the first font file that has it, so
// Latin, Japanese and Korean mix in one label.
class TextCache {
  public:
    TextCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontFiles, LogSink log);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    struct Drawn {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // `wrapWidth` in pixels (0: break at newlines only); align is left, center or right.
    Drawn text(const std::string& text, int pixelSize, int wrapWidth, const std::string& align);
    // Frees the text textures not asked for since the last call.
    void endFrame();
    void clear();
    bool hasFonts() const { return !files_.empty(); }
    // Pixel sizes whose font files are open now.
    size_t openSizes() const { return fonts_.size(); }

  private:
    using Key = std::tuple<std::string, int, int, std::string>;
    struct Entry {
        Drawn drawn;
        bool used = true;
    };
    // The font files opened at one pixel size. A window being resized asks for a new size
    // every frame; each size keeps its files open, so the sizes no frame uses are closed.
    struct FontSet {
        std::vector<TTF_Font*> fonts;
        bool used = true;
    };

    const std::vector<TTF_Font*>& fontsAt(int pixelSize);
    static void closeFonts(FontSet& set);
    SDL_Surface* render(const std::string& text, int pixelSize, int wrapWidth,
                        const std::string& align);

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> files_;
    LogSink log_;
    std::map<int, FontSet> fonts_;
    std::set<std::string> broken_;
    std::map<Key, Entry> entries_;
};

}  // namespace sdl
