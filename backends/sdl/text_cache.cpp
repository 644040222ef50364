#include "backends/sdl/text_cache.h"

#include <algorithm>
#include <cstdio>

#include "backends/sdl/frame_sweep.h"
#include "backends/sdl/line_breaks.h"
#include "backends/sdl/utf8.h"

namespace sdl {

namespace {
const SDL_Color kWhite{255, 255, 255, 255};

TTF_Font* fontFor(char32_t c, const std::vector<TTF_Font*>& fonts) {
    for (TTF_Font* f : fonts)
        if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) return f;
    return fonts.front();
}

SDL_Surface* blankSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}

// The largest text picture made, either way: the texture of a longer line or of more lines
// could not be made, and nothing past it would be seen.
constexpr int kMaxTextPixels = 4096;

int advance(char32_t c, const std::vector<TTF_Font*>& fonts) {
    int width = 0;
    if (TTF_GlyphMetrics32(fontFor(c, fonts), static_cast<Uint32>(c), nullptr, nullptr, nullptr,
                           nullptr, &width) != 0)
        return 0;
    return width;
}

using Line = std::vector<char32_t>;

// Breaks one paragraph into lines no wider than `wrapWidth` (0: no wrapping): at the last
// place that fits where a line may end (a blank, which is dropped, or a place that
// mayBreakBefore allows), or inside a word when the line holds none. Each character is
// measured once, so the cost follows the text's length. A line never holds more characters
// than the widest text picture has pixels, even of glyphs without width.
void wrapParagraph(const Line& text, const std::vector<TTF_Font*>& fonts, int wrapWidth,
                   size_t maxLines, std::vector<Line>& out) {
    struct Chance {
        bool found = false;
        size_t cut = 0, resume = 0;  // the line ends before `cut`, the next begins at `resume`
        long widthToResume = 0;
    };
    size_t start = 0, end = text.size();
    Chance chance;
    long width = 0;
    for (size_t i = 0; i < text.size(); i++) {
        if (out.size() >= maxLines) return;
        int w = advance(text[i], fonts);
        auto full = [&] {
            return i > start && (i - start >= static_cast<size_t>(kMaxTextPixels) ||
                                 width + w > (wrapWidth > 0 ? wrapWidth : kMaxTextPixels));
        };
        if (wrapWidth <= 0 && full()) {  // the rest of an unwrapped line is never seen
            end = i;
            break;
        }
        if (wrapWidth > 0 && text[i] == ' ' &&
            full()) {  // the blank that does not fit ends the line
            out.emplace_back(text.begin() + start, text.begin() + i);
            start = i + 1;
            width = 0;
            chance = {};
            continue;
        }
        if (wrapWidth > 0 && i > start && text[i] != ' ' && text[i - 1] != ' ' &&
            mayBreakBefore(text, i))
            chance = {true, i, i, width};
        while (full()) {
            if (chance.found) {
                out.emplace_back(text.begin() + start, text.begin() + chance.cut);
                start = chance.resume;
                width -= chance.widthToResume;
                chance = {};
            } else {  // the last resort, though a sign that leans back takes a letter along
                size_t cut = i;
                for (int k = 0; k < 2 && cut > start + 1 && !mayStartLine(text[cut]); k++) cut--;
                out.emplace_back(text.begin() + start, text.begin() + cut);
                for (width = 0, start = cut; cut < i; cut++) width += advance(text[cut], fonts);
            }
        }
        width += w;
        if (text[i] == ' ' && i > start) chance = {true, i, i + 1, width};
    }
    out.emplace_back(text.begin() + start, text.begin() + end);
}

// Lines past `maxLines` are not laid out: they would fall below the largest text picture.
std::vector<Line> layOut(const Line& text, const std::vector<TTF_Font*>& fonts, int wrapWidth,
                         size_t maxLines) {
    std::vector<Line> lines;
    size_t start = 0;
    for (size_t i = 0; i <= text.size() && lines.size() < maxLines; i++) {
        if (i < text.size() && text[i] != '\n') continue;
        wrapParagraph(Line(text.begin() + start, text.begin() + i), fonts, wrapWidth, maxLines,
                      lines);
        start = i + 1;
    }
    if (lines.size() > maxLines) lines.resize(maxLines);
    return lines;
}

// One line whose characters may come from several fonts: each run drawn alone, laid side by
// side.
SDL_Surface* renderLine(const std::vector<char32_t>& line, const std::vector<TTF_Font*>& fonts) {
    std::vector<SDL_Surface*> runs;
    size_t i = 0;
    while (i < line.size()) {
        TTF_Font* font = fontFor(line[i], fonts);
        size_t j = i;
        while (j < line.size() && fontFor(line[j], fonts) == font) j++;
        std::string run = encodeUtf8({line.begin() + i, line.begin() + j});
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.c_str(), kWhite)) runs.push_back(s);
        i = j;
    }
    int w = 0, h = TTF_FontLineSkip(fonts.front());
    for (auto* s : runs) w += s->w, h = std::max(h, s->h);
    SDL_Surface* out = blankSurface(w, h);
    int x = 0;
    for (auto* s : runs) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, h - s->h, s->w, s->h};
        if (out) SDL_BlitSurface(s, nullptr, out, &at);
        x += s->w;
        SDL_FreeSurface(s);
    }
    return out;
}
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::vector<std::filesystem::path> fontFiles,
                     LogSink log)
    : renderer_(renderer), files_(std::move(fontFiles)), log_(std::move(log)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log_(std::string("cannot start the font library: ") + TTF_GetError());
        files_.clear();
    }
}

TextCache::~TextCache() {
    clear();
    for (TTF_Font* f : fonts_) TTF_CloseFont(f);
}

// A file that cannot be opened is named once and left out for the rest of the run.
bool TextCache::openNextFile(int pixelSize) {
    if (nextFile_ >= files_.size()) return false;
    const auto& file = files_[nextFile_++];
    fileOpens_++;
    if (TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize)) {
        TTF_SetFontSize(f, fontSize_ > 0 ? fontSize_ : pixelSize);
        fonts_.push_back(f);
    } else {
        log_("cannot open font file " + file.string() + ": " + TTF_GetError());
    }
    return true;
}

bool TextCache::provided(char32_t c) const {
    for (TTF_Font* f : fonts_)
        if (TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) return true;
    return false;
}

namespace {
std::string codePoint(char32_t c) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}
}  // namespace

// Without it the character silently draws as a box: the content's font was made without it
// and the machine has no font that holds it.
void TextCache::reportMissing(char32_t c, const std::string& asker) {
    log_("no font file holds the character " + codePoint(c) + " (" + encodeUtf8({c}) +
         ") of the label " + asker + "; it is drawn as a box");
}

// Opening a font file costs milliseconds and memory for its tables (the system's CJK file
// most of all), setting another size on an open face neither: the fallback files are opened
// only for a text that needs them.
const std::vector<TTF_Font*>& TextCache::fontsFor(const std::string& text, int pixelSize,
                                                  const std::function<std::string()>& asker) {
    while (fonts_.empty() && openNextFile(pixelSize)) {
    }
    for (char32_t c : decodeUtf8(text)) {
        if (c < ' ') continue;
        while (!provided(c) && openNextFile(pixelSize)) {
        }
        if (!fonts_.empty() && !provided(c) && reportedMissing_.insert(c).second)
            reportMissing(c, asker ? asker() : std::string("a text"));
    }
    if (pixelSize != fontSize_) {
        for (TTF_Font* f : fonts_)
            if (TTF_SetFontSize(f, pixelSize) != 0)
                log_(std::string("cannot set a font size: ") + TTF_GetError());
        fontSize_ = pixelSize;
    }
    return fonts_;
}

SDL_Surface* TextCache::render(const std::string& text, int pixelSize, int wrapWidth,
                               const std::string& align,
                               const std::function<std::string()>& asker) {
    const auto& fonts = fontsFor(text, pixelSize, asker);
    if (fonts.empty()) return nullptr;
    std::vector<SDL_Surface*> lines;
    int lineSkip = TTF_FontLineSkip(fonts.front());
    size_t maxLines = static_cast<size_t>(kMaxTextPixels / std::max(1, lineSkip));
    for (const auto& line : layOut(decodeUtf8(text), fonts, wrapWidth, maxLines))
        lines.push_back(renderLine(line, fonts));
    int w = 0, h = 0;
    for (auto* s : lines)
        if (s) w = std::max(w, s->w), h += s->h;
    SDL_Surface* out = blankSurface(w, h);
    int y = 0;
    for (auto* s : lines) {
        if (!s) continue;
        int x = align == "left" ? 0 : align == "right" ? w - s->w : (w - s->w) / 2;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, s->w, s->h};
        if (out) SDL_BlitSurface(s, nullptr, out, &at);
        y += s->h;
        SDL_FreeSurface(s);
    }
    return out;
}

std::vector<std::string> TextCache::lines(const std::string& text, int pixelSize, int wrapWidth) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    const auto& fonts = fontsFor(text, pixelSize, {});
    std::vector<std::string> out;
    if (fonts.empty()) return out;
    size_t maxLines =
        static_cast<size_t>(kMaxTextPixels / std::max(1, TTF_FontLineSkip(fonts.front())));
    for (const auto& line : layOut(decodeUtf8(text), fonts, wrapWidth, maxLines))
        out.push_back(encodeUtf8(line));
    return out;
}

TextCache::Drawn TextCache::text(const std::string& text, int pixelSize, int wrapWidth,
                                 const std::string& align,
                                 const std::function<std::string()>& asker) {
    pixelSize = std::clamp(pixelSize, 1, 1000);
    Key key{text, pixelSize, wrapWidth, align};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.used = true;
        return it->second.drawn;
    }
    Drawn drawn;
    if (SDL_Surface* s = render(text, pixelSize, wrapWidth, align, asker)) {
        drawn = {SDL_CreateTextureFromSurface(renderer_, s), s->w, s->h};
        SDL_FreeSurface(s);
        if (drawn.texture) SDL_SetTextureBlendMode(drawn.texture, SDL_BLENDMODE_BLEND);
    }
    entries_[key] = {drawn, true};
    return drawn;
}

void TextCache::clear() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.drawn.texture);
    entries_.clear();
}

void TextCache::endFrame() {
    sweepUnused(entries_, [](Entry& entry) { SDL_DestroyTexture(entry.drawn.texture); });
}

}  // namespace sdl
