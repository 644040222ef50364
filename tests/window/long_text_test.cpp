// Long texts in the window: wrapped within the label's width, broken at blanks or inside a
// run without any, never taller or wider than the largest text picture, and a text of
// megabytes (longer than content may hold, as code could still set) draws without harm.
#include <gtest/gtest.h>

#include "backends/sdl/font_files.h"
#include "backends/sdl/text_cache.h"
#include "window_support.h"

namespace window_test {
namespace {

class LongText : public ::testing::Test {
  protected:
    void SetUp() override {
        writeFile(dir.path() / "settings.json", "{}");
        engine::Content content(dir.path());
        files = sdl::findFontFiles(
            content, [](const std::string&) {}, sdl::standardFontFolders());
        if (files.empty()) GTEST_SKIP() << "no font installed (fonts-noto-cjk, fonts-dejavu-core)";
        texts = std::make_unique<sdl::TextCache>(
            canvas.renderer(), files, [this](const std::string& l) { logged.push_back(l); });
    }
    static std::string repeat(const std::string& piece, size_t times) {
        std::string out;
        out.reserve(piece.size() * times);
        for (size_t i = 0; i < times; i++) out += piece;
        return out;
    }
    TempDir dir;
    std::vector<std::filesystem::path> files;
    MemoryCanvas canvas{64, 64};
    std::unique_ptr<sdl::TextCache> texts;
    std::vector<std::string> logged;
};

TEST_F(LongText, WrapsWithinTheWidthAtBlanksAndInsideRunsWithoutThem) {
    const int size = 30;
    int oneLine = texts->text("Ag", size, 0, "left").height;
    ASSERT_GT(oneLine, 0);
    const struct {
        const char* what;
        std::string text;
        int wrap;
        int lines;  // 0: more than one, not counted
    } cases[] = {
        {"fits", "short words", 2000, 1},
        {"two paragraphs", "one\ntwo", 2000, 2},
        {"blank paragraph kept", "one\n\nthree", 2000, 3},
        {"latin words", repeat("word ", 200), 400, 0},
        {"japanese without blanks", repeat("あいうえお", 100), 400, 0},
        {"one word longer than the width", repeat("x", 400), 300, 0},
        {"mixed scripts", repeat("Save セーブ 저장 ", 60), 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawn = texts->text(c.text, size, c.wrap, "center");
        ASSERT_NE(drawn.texture, nullptr);
        EXPECT_LE(drawn.width, c.wrap);
        if (c.lines)
            EXPECT_EQ(drawn.height, c.lines * oneLine);
        else
            EXPECT_GE(drawn.height, 3 * oneLine);
    }
    // Breaking at the blank: "aaaa aaaa" in a width that holds one word gives two lines.
    int word = texts->text("aaaa", size, 0, "left").width;
    auto two = texts->text("aaaa aaaa", size, word + 2, "left");
    EXPECT_EQ(two.height, 2 * oneLine);
    EXPECT_LE(two.width, word + 2);
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(LongText, MegabytesOfTextDrawWithinTheLargestTextPicture) {
    const struct {
        const char* what;
        std::string text;
        int wrap;
    } cases[] = {
        {"wrapped words", repeat("lorem ipsum ", 400000), 1000},
        {"one unwrapped line", repeat("x", 5000000), 0},
        {"newlines only", repeat("\n", 1000000), 1000},
        {"glyphs without width", repeat("\xE2\x80\x8B", 1000000), 1000},  // zero-width blanks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto drawn = texts->text(c.text, 40, c.wrap, "left");
        EXPECT_LE(drawn.width, 4096);
        EXPECT_LE(drawn.height, 4096);
        texts->endFrame();
        texts->endFrame();
    }
}

}  // namespace
}  // namespace window_test
