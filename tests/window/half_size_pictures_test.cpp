// A window showing the canvas at half size or less draws a picture's half-size copy where the
// content has one; a larger window, and a screenshot, draw the full picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "backends/sdl/letterbox.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/scene_painter.h"
#include "window_support.h"

namespace window_test {
namespace {

constexpr SDL_Color kFull{255, 0, 0, 255}, kHalf{0, 255, 0, 255}, kPlain{0, 0, 255, 255};

// Three pictures side by side: one with a half-size copy (drawn in another colour so the
// copy shows), one without, and one whose copy is not a picture at all.
void writeContent(const std::filesystem::path& dir) {
    writePng(dir / "pictures" / "sky.png", 64, 64, kFull);
    writePng(dir / "pictures" / "sky.half.png", 32, 32, kHalf);
    writePng(dir / "pictures" / "plain.png", 64, 64, kPlain);
    writePng(dir / "pictures" / "broken.png", 64, 64, kFull);
    writeFile(dir / "pictures" / "broken.half.png", "not a picture");
    writeFile(dir / "settings.json", "{}");
    writeFile(dir / "scenes" / "screen.json", R"({"objects": [
        {"name": "Sky", "pos": [-300, 0], "size": [300, 300],
         "components": [{"kind": "Image", "picture": "sky.png"}]},
        {"name": "Plain", "pos": [0, 0], "size": [300, 300],
         "components": [{"kind": "Image", "picture": "plain.png"}]},
        {"name": "Broken", "pos": [300, 0], "size": [300, 300],
         "components": [{"kind": "Image", "picture": "broken.png"}]}]})");
}

struct Rgb {
    int r, g, b;
    Rgb(SDL_Color c) : r(c.r), g(c.g), b(c.b) {}
    friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    friend std::ostream& operator<<(std::ostream& o, Rgb c) {
        return o << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};

class HalfSizePictures : public SceneTest {
  protected:
    void SetUp() override {
        writeContent(content.path());
        load("screen", content.path().string());
        painter = std::make_unique<sdl::ScenePainter>(
            canvas.renderer(), engine->content(),
            [this](const std::string& line) { logged.push_back(line); });
    }
    // Paints as a window `width` pixels wide shows the canvas, in the canvas's top left.
    void paintAtWidth(int width) {
        painter->paint(*engine, sdl::Letterbox(width, width * 1920 / 1080));
        scale = width / 1080.0f;
    }
    Rgb at(float x) const {
        return canvas.pixel(static_cast<int>((x + 540) * scale), static_cast<int>(960 * scale));
    }
    int logsNaming(const std::string& file) const {
        return static_cast<int>(std::count_if(logged.begin(), logged.end(), [&](const auto& l) {
            return l.find(file) != std::string::npos;
        }));
    }

    TempDir content;
    MemoryCanvas canvas{1080, 1920};
    std::unique_ptr<sdl::ScenePainter> painter;
    std::vector<std::string> logged;
    float scale = 1;
};

TEST_F(HalfSizePictures, HalfSizeWindowDrawsTheCopiesWhereThereAreGoodOnes) {
    paintAtWidth(518);
    EXPECT_EQ(at(-300), Rgb(kHalf)) << "the copy";
    EXPECT_EQ(at(0), Rgb(kPlain)) << "no copy: the picture itself";
    EXPECT_EQ(at(300), Rgb(kFull)) << "a copy that is no picture: the picture itself";
    EXPECT_EQ(logsNaming("broken.half.png"), 1) << "the broken copy is named";
    EXPECT_TRUE(painter->pictures().fromHalfSizeCopy("sky.png"));
}

TEST_F(HalfSizePictures, GrowingPastHalfSizeDrawsTheFullPicturesAndShrinkingKeepsThem) {
    paintAtWidth(540);
    EXPECT_EQ(at(-300), Rgb(kHalf)) << "exactly half size still takes the copy";
    paintAtWidth(541);
    EXPECT_EQ(at(-300), Rgb(kFull));
    EXPECT_FALSE(painter->pictures().fromHalfSizeCopy("sky.png"));
    paintAtWidth(400);
    EXPECT_EQ(at(-300), Rgb(kFull)) << "the full picture is as good when the window shrinks";
    paintAtWidth(1080);
    EXPECT_EQ(at(-300), Rgb(kFull));
}

TEST_F(HalfSizePictures, CanvasSizedDrawingTakesTheFullPicture) {
    paintAtWidth(1080);
    EXPECT_EQ(at(-300), Rgb(kFull));
    EXPECT_EQ(at(300), Rgb(kFull));
    EXPECT_TRUE(logged.empty());
}

// Copies whose headers do not make half their picture: a copy of a view of another shape,
// and a 1 x 1 file. Each is named once, also when its picture is decoded again after leaving
// sight, and the full picture is drawn; a copy of an odd-sized picture rounds within a pixel.
void writeLyingCopies(const std::filesystem::path& dir) {
    writePng(dir / "pictures" / "view_001.png", 96, 48, kFull);
    writePng(dir / "pictures" / "view_001.half.png", 32, 32, kHalf);  // view 10's copy
    writePng(dir / "pictures" / "view_010.png", 64, 64, kFull);
    writePng(dir / "pictures" / "view_010.half.png", 32, 32, kHalf);
    writePng(dir / "pictures" / "blank.png", 64, 64, kFull);
    writePng(dir / "pictures" / "blank.half.png", 1, 1, kHalf);
    writePng(dir / "pictures" / "odd.png", 65, 63, kFull);
    writePng(dir / "pictures" / "odd.half.png", 33, 32, kHalf);
    writeFile(dir / "settings.json", "{}");
    writeFile(dir / "scenes" / "screen.json", R"({"objects": [
        {"name": "One", "pos": [-300, 0], "size": [300, 150],
         "components": [{"kind": "Image", "picture": "view_001.png"}]},
        {"name": "Blank", "pos": [0, 0], "size": [300, 300],
         "components": [{"kind": "Image", "picture": "blank.png"}]},
        {"name": "Odd", "pos": [300, 0], "size": [300, 300],
         "components": [{"kind": "Image", "picture": "odd.png"}]}]})");
}

class LyingHalfSizeCopies : public HalfSizePictures {
  protected:
    void SetUp() override {
        writeLyingCopies(content.path());
        load("screen", content.path().string());
        painter = std::make_unique<sdl::ScenePainter>(
            canvas.renderer(), engine->content(),
            [this](const std::string& line) { logged.push_back(line); });
    }
};

TEST_F(LyingHalfSizeCopies, ACopyThatIsNotHalfItsPictureIsNamedOnceAndTheFullOneDrawn) {
    for (int round = 0; round < 2; round++) {
        paintAtWidth(518);
        EXPECT_EQ(at(-300), Rgb(kFull)) << "not view 10's art in view 1";
        EXPECT_EQ(at(0), Rgb(kFull)) << "not a blank view";
        EXPECT_EQ(at(300), Rgb(kHalf)) << "half of an odd size, rounded";
        painter->pictures().keepOnly({});  // out of sight: decoded again when back
    }
    EXPECT_EQ(logsNaming("view_001.half.png"), 1);
    EXPECT_EQ(logsNaming("blank.half.png"), 1);
    EXPECT_EQ(logsNaming("odd"), 0);
    EXPECT_EQ(logged.size(), 2u);
    EXPECT_FALSE(painter->pictures().fromHalfSizeCopy("view_001.png"));
}

// Every copy the art tools wrote passes, so a half-size window of the game says nothing.
TEST(GameHalfSizeCopies, AreEachHalfTheirPicture) {
    engine::Content content(GAME_CONTENT_DIR);
    std::vector<std::string> logged;
    MemoryCanvas canvas(64, 64);
    sdl::PictureCache pictures(canvas.renderer(), content,
                               [&](const std::string& line) { logged.push_back(line); });
    pictures.setDrawScale(0.5f);
    const auto root = std::filesystem::path(GAME_CONTENT_DIR) / "pictures";
    int copies = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string name = std::filesystem::relative(entry.path(), root).string();
        const std::string suffix = ".half.png";
        if (name.size() <= suffix.size() || name.substr(name.size() - suffix.size()) != suffix)
            continue;
        std::string full = name.substr(0, name.size() - suffix.size()) + ".png";
        pictures.texture(full);
        EXPECT_TRUE(pictures.fromHalfSizeCopy(full)) << full;
        pictures.keepOnly({});
        copies++;
    }
    EXPECT_GT(copies, 100);
    EXPECT_THAT(logged, ::testing::IsEmpty());
}

}  // namespace
}  // namespace window_test
