// The game ships a subset of its font holding only the characters its texts use: every
// character of every text in the content must be in it (tools/make_font_subset.py makes it
// again after a text changes).
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backends/sdl/utf8.h"
#include "engine/content.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;

// Appends to `out` and descends through arrays and objects. Iterating an object visits its values,
// so keys are not collected; numbers, booleans and nulls add nothing.
void collectStrings(const nlohmann::json& value, std::vector<std::string>& out) {
    if (value.is_string()) out.push_back(value.get<std::string>());
    if (value.is_structured())
        for (const auto& item : value) collectStrings(item, out);
}

// Each character of the content's texts, with the first file that uses it.
std::map<char32_t, std::string> contentCharacters(const fs::path& content) {
    // An ordered map, so the missing characters are later listed by code point.
    std::map<char32_t, std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::vector<std::string> texts;
        // A malformed file makes parse throw, which fails the test instead of quietly leaving that
        // file's texts out.
        collectStrings(nlohmann::json::parse(in), texts);
        // Control characters such as newline (0x0A) need no glyph and are skipped, as is 0x7F to
        // 0x9F; the no-break space 0xA0 is kept. emplace leaves an existing entry alone, which is
        // how the first file stays recorded.
        for (const std::string& text : texts)
            for (char32_t c : sdl::decodeUtf8(text))
                if (c >= 0x20 && !(c >= 0x7F && c < 0xA0))
                    found.emplace(c, fs::relative(entry.path(), content).string());
    }
    return found;
}

// The code is hexadecimal without padding: 'A' used in a.json reads U+41 'A' (a.json).
std::string describe(char32_t c, const std::string& file) {
    std::ostringstream out;
    out << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c) << " '"
        << sdl::encodeUtf8({c}) << "' (" << file << ")";
    return out.str();
}

class FontSubset : public ::testing::Test {
  protected:
    void SetUp() override {
        // TTF_Init counts its calls, so it is skipped when an earlier test in this process has
        // already made one.
        if (!TTF_WasInit()) {
            ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        }
    }
};

TEST_F(FontSubset, TheFontSettingNamesTheShippedSubsetAndItHoldsEveryTextsCharacters) {
    engine::Content content{fs::path(GAME_CONTENT_DIR)};
    // The setting may list several names separated by commas, and the first must be the shipped
    // one: "a.ttf,b.ttf" gives "a.ttf". Without a comma find returns npos and substr keeps the
    // whole value.
    std::string first = content.setting("font").substr(0, content.setting("font").find(','));
    auto file = content.fontPath(first);
    ASSERT_TRUE(file) << "the setting 'font' names no file below content/fonts/";
    // The size plays no part in the result, since only the presence of glyphs is asked for.
    TTF_Font* font = TTF_OpenFont(file->c_str(), 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    auto characters = contentCharacters(GAME_CONTENT_DIR);
    // Gathered into one message, so a single run shows everything the subset lacks.
    std::string missing;
    for (const auto& [c, usedIn] : characters)
        if (!TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)))
            missing += "\n  " + describe(c, usedIn);
    TTF_CloseFont(font);
    // With no characters found the next check would pass without testing anything.
    EXPECT_GT(characters.size(), 100u) << "the content's texts were not read";
    EXPECT_TRUE(missing.empty()) << file->filename().string() << " lacks" << missing
                                 << "\nmake it again: tools/make_font_subset.py";
}

TEST_F(FontSubset, ItsLicenceIsShippedBesideIt) {
    std::ifstream licence(fs::path(GAME_CONTENT_DIR) / "fonts" / "OFL.txt");
    ASSERT_TRUE(licence) << "content/fonts/OFL.txt";
    std::stringstream text;
    text << licence.rdbuf();
    EXPECT_NE(text.str().find("SIL OPEN FONT LICENSE Version 1.1"), std::string::npos);
}

}  // namespace
}  // namespace window_test
