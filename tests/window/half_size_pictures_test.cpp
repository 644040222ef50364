// A window showing the canvas at half size or less draws a picture's half-size copy where the
// content has one; a larger window, and a screenshot, draw the full picture.
#include <algorithm>

#include "backends/sdl/letterbox.h"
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

}  // namespace
}  // namespace window_test
