// Wrapped lines of the game's own texts break between words: at blanks, and in Japanese,
// which has none, after punctuation or where a word plainly ends, never inside a run such as
// 調べて. Every hint and every label text of the room, each language, is laid out with the
// game's font at its label's size and width, narrower too, and each line end is checked.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "backends/sdl/font_files.h"
#include "backends/sdl/text_cache.h"
#include "backends/sdl/utf8.h"
#include "game/ui/text_localizer.h"
#include "platform/widgets.h"
#include "tests/headless_engine.h"
#include "window_support.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;

bool hiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}
bool katakana(char32_t c) {
    return c >= 0x30A1 && c <= 0x30FF && c != 0x30FB;
}
bool kanji(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || c == 0x3005;
}
bool hangul(char32_t c) {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) ||
           (c >= 0x3130 && c <= 0x318F);
}
bool latinOrDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F) || (c >= 0xFF10 && c <= 0xFF5A);
}
bool japanese(char32_t c) {
    return hiragana(c) || katakana(c) || kanji(c);
}
bool among(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}
const std::u32string_view kEnds = U"、。，．！？：；）」』】〉》…　";
const std::u32string_view kNeverFirst =
    U"、。，．！？：；）」』】〉》…,.!?:;)ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮーゝゞ々";
const std::u32string_view kOpenings = U"（「『【〈《([“‘";

// Why a line that ends at text[i - 1] and a next that begins at text[i] cut a word; empty when
// they do not. Words of Korean and Latin end at blanks; a Japanese word stays whole: a run
// of kanji, of katakana or of hiragana, kanji with the kana after it, a single kana between
// two kanji other than a particle (引き出し), digits with their counter (6けた, 3月).
std::string wordCut(const std::u32string& text, size_t i) {
    char32_t a = text[i - 1], b = text[i];
    if (a == ' ' || b == ' ') return "";
    if (among(b, kNeverFirst)) return "a line starts with a sign that belongs to the one before";
    if (among(a, kOpenings)) return "a line ends on an opening bracket";
    if (among(a, kEnds) || among(b, kOpenings)) return "";
    if ((latinOrDigit(a) || hangul(a)) && (latinOrDigit(b) || hangul(b))) return "inside a word";
    if (latinOrDigit(a) != latinOrDigit(b) && (japanese(a) || japanese(b)))
        return "between a number or Latin word and the Japanese joined to it";
    if (kanji(a) && (kanji(b) || hiragana(b))) return "inside a word of kanji and its kana";
    if (katakana(a) && (katakana(b) || hiragana(b) || kanji(b)))
        return "inside or right after a katakana word";
    bool polite = a == U'お' || a == U'ご';
    if (hiragana(a) && (b == U'お' || b == U'ご') && i + 1 < text.size() && kanji(text[i + 1]))
        return "";  // before a polite prefix: お茶, ご覧
    if (hiragana(a) && hiragana(b)) return "inside a run of kana";
    if (hiragana(a) && kanji(b) && polite) return "after a polite prefix";
    if (hiragana(a) && kanji(b) && (i < 2 || !hiragana(text[i - 2])) &&
        !among(a, U"はがをにでのもへやと"))
        return "after a single kana that joins the kanji around it";
    return "";
}

// The places where `lines` break `text`, each with the reason it cuts a word (if it does).
std::vector<std::string> cuts(const std::string& text, const std::vector<std::string>& lines) {
    std::u32string all;
    for (char32_t c : sdl::decodeUtf8(text)) all += c;
    std::vector<std::string> faults;
    size_t at = 0;
    for (size_t k = 0; k + 1 < lines.size(); k++) {
        at += sdl::decodeUtf8(lines[k]).size();
        if (at == 0 || at >= all.size()) break;
        std::string why = wordCut(all, at);
        if (!why.empty())
            faults.push_back("\"" + lines[k] + "\" | \"" + lines[k + 1] + "\": " + why);
        if (all[at] == ' ') at++;  // the blank the break took
    }
    return faults;
}

TEST(LineWrapCheck, CatchesLinesBrokenInsideAWord) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
        bool cut;
    } cases[] = {
        {"よく調べてみよう。", {"よく調べ", "てみよう。"}, true},
        {"よく調べてみよう。", {"よく", "調べてみよう。"}, false},
        {"電気がいる。よく", {"電気がいる", "。よく"}, true},
        {"電気がいる。よく", {"電気がいる。", "よく"}, false},
        {"サイドテーブル", {"サイド", "テーブル"}, true},
        {"引き出しがある", {"引き", "出しがある"}, true},
        {"6けたの箱", {"6", "けたの箱"}, true},
        {"お茶用のお湯", {"お茶用のお", "湯"}, true},
        {"お茶用のお湯", {"お茶用の", "お湯"}, false},
        {"止まっている。", {"止まっている", "。"}, true},
        {"잘 살펴보세요.", {"잘 살", "펴보세요."}, true},
        {"잘 살펴보세요.", {"잘", "살펴보세요."}, false},
        {"Look it over.", {"Look it o", "ver."}, true},
        {"Look it over.", {"Look it", "over."}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!cuts(c.text, c.lines).empty(), c.cut) << c.lines[0] << " | " << c.lines[1];
}

struct Wrapped {
    std::string where, text;
    int fontSize, width;
};

class LineWrap : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Content content(GAME_CONTENT_DIR);
        auto files = sdl::findFontFiles(
            content, [](const std::string&) {}, sdl::standardFontFolders());
        ASSERT_FALSE(files.empty()) << "the game's own font is missing";
        texts =
            std::make_unique<sdl::TextCache>(canvas.renderer(), files, [](const std::string&) {});
    }
    // Each text at its width and, when `narrower`, at three quarters of it too, where more
    // of its words must break.
    void expectNoWordCut(const std::vector<Wrapped>& all, bool narrower) {
        int broken = 0;
        for (const Wrapped& w : all)
            for (float share : {1.0f, 0.75f}) {
                if (share < 1 && !narrower) continue;
                int width = static_cast<int>(w.width * share);
                auto lines = texts->lines(w.text, w.fontSize, width);
                broken += lines.size() > 1;
                for (const std::string& fault : cuts(w.text, lines))
                    ADD_FAILURE() << w.where << " at width " << width << ": " << fault;
            }
        EXPECT_TRUE(!narrower || broken > 0) << "no text was wrapped";
    }
    MemoryCanvas canvas{16, 16};
    std::unique_ptr<sdl::TextCache> texts;
};

TEST_F(LineWrap, HintsBreakBetweenWords) {
    HeadlessEngine game(GAME_CONTENT_DIR);
    ASSERT_TRUE(game.engine.loadSceneNow("room1"));
    platform::Object* board = game.engine.findObject("Canvas/HINTwindow/HintText");
    ASSERT_NE(board, nullptr);
    int size = board->get<platform::Label>()->fontSize, width = static_cast<int>(board->size().x);
    std::vector<Wrapped> all;
    for (const auto& file : fs::directory_iterator(fs::path(GAME_CONTENT_DIR) / "hints")) {
        std::ifstream in(file.path());
        auto hints = nlohmann::json::parse(in);
        for (const auto& milestone : hints.at("milestones"))
            for (const char* language : {"en", "ja", "ko"})
                all.push_back({file.path().filename().string() + " " +
                                   milestone.at("name").get<std::string>() + " " + language,
                               milestone.at(language).get<std::string>(), size, width});
    }
    ASSERT_FALSE(all.empty());
    expectNoWordCut(all, true);
}

// The room's labels as they are drawn, and the lines of each written clue joined into the
// paragraph they make, wrapped at the width of its lines.
TEST_F(LineWrap, RoomLabelsBreakBetweenWords) {
    HeadlessEngine game(GAME_CONTENT_DIR);
    ASSERT_TRUE(game.engine.loadSceneNow("room1"));
    std::vector<Wrapped> all;
    std::map<std::string, Wrapped> paragraphs;
    std::map<std::string, int> parts;
    std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
        for (auto& child : o.children()) visit(*child);
        auto* label = o.get<platform::Label>();
        auto* localizer = o.get<TextLocalizer>();
        if (!label || !localizer) return;
        const std::pair<const char*, const std::string*> versions[] = {
            {"en", &label->text}, {"ja", &localizer->JapaneseText}, {"ko", &localizer->koreanText}};
        int width = static_cast<int>(o.size().x);
        for (const auto& [language, text] : versions) {
            all.push_back({o.path() + " " + language, *text, label->fontSize, width});
            std::string key = o.parent()->path() + " " + language;
            auto [it, fresh] =
                paragraphs.try_emplace(key, Wrapped{key, "", label->fontSize, width});
            if (!fresh && std::string(language) != "ja") it->second.text += " ";
            it->second.text += *text;
            parts[key]++;
        }
    };
    visit(game.engine.sceneRoot());
    ASSERT_FALSE(all.empty());
    expectNoWordCut(all, false);
    std::vector<Wrapped> joined;
    for (auto& [key, paragraph] : paragraphs)
        if (parts[key] > 1) joined.push_back(paragraph);
    ASSERT_FALSE(joined.empty()) << "no written clue of several lines";
    expectNoWordCut(joined, true);
}

}  // namespace
}  // namespace window_test
