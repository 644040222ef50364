// A font file that opens but is damaged draws garbage without a word from the font library:
// the shipped font is checked against the checksum that comes with it, an empty file is named
// as empty, and a character no font holds is reported once with the label that asked for it.
#include <gmock/gmock.h>

#include <filesystem>

#include "backends/sdl/font_files.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/scene_painter.h"
#include "backends/sdl/text_cache.h"
#include "platform/widgets.h"
#include "tests/harden/content_copy.h"
#include "window_support.h"

namespace window_test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kGameFonts = fs::path(GAME_CONTENT_DIR) / "fonts";
const char* const kFont = "NotoSansCJKjp-Subset.otf";

class DamagedFont : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(copy.dir() / "fonts");
        fs::copy_file(kGameFonts / "checksums.json", copy.dir() / "fonts" / "checksums.json");
    }
    std::vector<fs::path> find(const std::vector<fs::path>& systemFolders = {}) {
        engine::Content content(copy.dir());
        return sdl::findFontFiles(content, sink(), systemFolders);
    }
    sdl::LogSink sink() {
        return [this](const std::string& line) { logged.push_back(line); };
    }
    std::string shipped() const { return scratch::readFile(kGameFonts / kFont); }
    harden::ContentCopy copy{GAME_CONTENT_DIR, {"fonts"}};
    std::vector<std::string> logged;
};

TEST_F(DamagedFont, TheShippedFontMatchesItsChecksum) {
    fs::copy_file(kGameFonts / kFont, copy.dir() / "fonts" / kFont);
    auto files = find();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].filename(), kFont);
    EXPECT_THAT(logged, ::testing::IsEmpty());
}

TEST_F(DamagedFont, ADamagedOrEmptyFontIsNamedAndTheSystemsFontsTakeOver) {
    std::string damaged = shipped();
    for (size_t i = 2000; i < damaged.size(); i += 97) damaged[i] = static_cast<char>(i * 31);
    std::string oneByte = shipped();
    oneByte[oneByte.size() / 2] ^= 1;
    const struct {
        const char* what;
        std::string bytes;
        const char* why;
    } cases[] = {
        {"random bytes past offset 2000", damaged, "is damaged: its CRC-32 is"},
        {"one bit turned", oneByte, "is damaged: its CRC-32 is"},
        {"an empty file", "", "is empty (0 bytes)"},
    };
    TempDir system;
    scratch::writeFile(system.path() / "truetype/dejavu/DejaVuSans.ttf", "stand-in");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        scratch::writeFile(copy.dir() / "fonts" / kFont, c.bytes);
        auto files = find({system.path()});
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].filename(), "DejaVuSans.ttf");
        ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
        EXPECT_THAT(logged[0], HasSubstr(kFont));
        EXPECT_THAT(logged[0], HasSubstr(c.why));
        EXPECT_THAT(logged[0], HasSubstr("the system's fonts are searched instead"));
        EXPECT_THAT(logged[0], ::testing::Not(HasSubstr("is not in")));
    }
}

TEST_F(DamagedFont, ABrokenChecksumFileIsNamedAndTheFontUsedUnchecked) {
    fs::copy_file(kGameFonts / kFont, copy.dir() / "fonts" / kFont);
    scratch::writeFile(copy.dir() / "fonts" / "checksums.json", R"({"crc32": ["37c64308"]})");
    auto files = find();
    ASSERT_EQ(files.size(), 1u);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], HasSubstr("checksums.json"));
    EXPECT_THAT(logged[0], HasSubstr("used unchecked"));
}

// The subset lacks the L with stroke and the z with acute, and no other font is there to
// give them: each is reported once, however often and by whichever labels it is asked for.
TEST_F(DamagedFont, ACharacterNoFontHoldsIsReportedOnceWithItsLabel) {
    MemoryCanvas canvas(64, 64);
    sdl::TextCache texts(canvas.renderer(), {kGameFonts / kFont}, sink());
    auto canvasLabel = [] { return std::string("Canvas/CityName"); };
    EXPECT_NE(texts.text("\u0141\u00F3d\u017A", 20, 0, "left", canvasLabel).texture, nullptr);
    texts.text("\u0141\u00F3d\u017A", 30, 0, "left", canvasLabel);
    texts.text("\u0141", 20, 0, "left", [] { return std::string("Canvas/Other"); });
    texts.text("Aa \u3042", 20, 0, "left", canvasLabel);
    texts.text("\u017A", 40, 0, "left", [] { return std::string("Canvas/Other"); });
    ASSERT_EQ(logged.size(), 2u) << ::testing::PrintToString(logged);
    EXPECT_THAT(logged[0], HasSubstr("U+0141"));
    EXPECT_THAT(logged[1], HasSubstr("U+017A"));
    for (const std::string& line : logged) EXPECT_THAT(line, HasSubstr("label Canvas/CityName"));
}

// Through the painter, the label is named by its object's path.
class MissingCharacterPainted : public SceneTest {};

TEST_F(MissingCharacterPainted, NamesTheLabelsObject) {
    load("window_drawing");
    std::vector<std::string> logged;
    MemoryCanvas canvas(540, 960);
    sdl::ScenePainter painter(canvas.renderer(), engine->content(),
                              [&](const std::string& line) { logged.push_back(line); });
    if (!logged.empty()) GTEST_SKIP() << "no font here: " << logged[0];
    object("Canvas/Text").get<platform::Label>()->text = "A\U0010FFFD";  // private use: no font
    painter.paint(*engine, sdl::Letterbox(540, 960));
    painter.paint(*engine, sdl::Letterbox(270, 480));
    ASSERT_EQ(logged.size(), 1u) << ::testing::PrintToString(logged);
    EXPECT_THAT(logged[0], HasSubstr("U+10FFFD"));
    EXPECT_THAT(logged[0], HasSubstr("label Canvas/Text"));
}

}  // namespace
}  // namespace window_test
