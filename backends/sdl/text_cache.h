#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "backends/sdl/log_sink.h"

namespace sdl {

// Text drawn in white into textures (the label's colour is applied when it is drawn), kept
// while a label shows it. Each character comes from the first font file that has it, so
// Latin, Japanese and Korean mix in one label. Each font file is opened once and stays open
// for the run (a size is set on the open face when asked for): the first when the first text
// is drawn, each later one only when a text needs a character the files open so far lack.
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
    // `asker` names the label when a character of the text is in no font file: each such
    // character is reported once, with the first label that asked for it, and drawn as the
    // font's box.
    Drawn text(const std::string& text, int pixelSize, int wrapWidth, const std::string& align,
               const std::function<std::string()>& asker = {});
    // The lines `text` is drawn in at that size and width, as `text` lays them out.
    std::vector<std::string> lines(const std::string& text, int pixelSize, int wrapWidth);
    // Frees the text textures not asked for since the last call.
    void endFrame();
    void clear();
    bool hasFonts() const { return !files_.empty(); }
    // How many times a font file was opened since this cache was made.
    size_t fileOpens() const { return fileOpens_; }

  private:
    using Key = std::tuple<std::string, int, int, std::string>;
    struct Entry {
        Drawn drawn;
        bool used = true;
    };
    const std::vector<TTF_Font*>& fontsFor(const std::string& text, int pixelSize,
                                           const std::function<std::string()>& asker);
    bool openNextFile(int pixelSize);
    bool provided(char32_t c) const;
    void reportMissing(char32_t c, const std::string& asker);
    SDL_Surface* render(const std::string& text, int pixelSize, int wrapWidth,
                        const std::string& align, const std::function<std::string()>& asker);

    SDL_Renderer* renderer_;
    std::vector<std::filesystem::path> files_;
    LogSink log_;
    std::vector<TTF_Font*> fonts_;  // the files that opened, in the order of files_
    size_t nextFile_ = 0;           // files_ before it have been tried
    int fontSize_ = 0;              // the size the open faces are set to
    size_t fileOpens_ = 0;
    std::set<char32_t> reportedMissing_;
    std::map<Key, Entry> entries_;
};

}  // namespace sdl
