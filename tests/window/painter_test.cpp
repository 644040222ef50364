// The scene as the window frontend paints it, read back from a software renderer.
#include "backends/sdl/font_files.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/scene_painter.h"
#include "platform/widgets.h"
#include "window_support.h"

namespace window_test {
namespace {

// Alpha is left out, so colours compare by what is seen. The stream operator lets a failed check
// print the channels.
struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
    friend std::ostream& operator<<(std::ostream& o, Rgb c) {
        return o << "(" << c.r << "," << c.g << "," << c.b << ")";
    }
};
const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};

// The scene is painted once in SetUp, so a test can read pixels at once, but must call paint()
// again after changing anything.
class PainterTest : public SceneTest {
  protected:
    void SetUp() override {
        load("window_drawing");
        painter = std::make_unique<sdl::ScenePainter>(
            canvas.renderer(), engine->content(),
            [this](const std::string& l) { logged.push_back(l); });
        paint();
    }
    // The window is exactly the canvas's size, so the scale is 1 without bars and a canvas unit is
    // one pixel.
    void paint() { painter->paint(*engine, sdl::Letterbox(1080, 1920)); }
    // The colour at a point of the canvas (y up, origin at the centre).
    Rgb at(float x, float y) const {
        // Moves the origin to the top left and flips y: canvas point (-200, 500) is pixel (340,
        // 460).
        SDL_Color c = canvas.pixel(static_cast<int>(x + 540), static_cast<int>(960 - y));
        return {c.r, c.g, c.b};
    }

    // Declared before the painter, and so destroyed after it, because the painter draws with this
    // canvas's renderer.
    MemoryCanvas canvas{1080, 1920};
    std::unique_ptr<sdl::ScenePainter> painter;
    std::vector<std::string> logged;
};

struct PixelCase {
    const char* what;
    float x, y;
    Rgb expected;
};

TEST_F(PainterTest, PicturesShowOnlyWhereTheirFramesAndStateLetThem) {
    // The nested rows show that frames intersect: a point inside only the outer or only the inner
    // one stays black, so an inner frame can't widen what its parent clips.
    const PixelCase cases[] = {
        {"picture inside its clipping frame", -200, 500, kWhite},
        {"same picture past the frame's edge", 0, 500, kBlack},
        {"nested frames: inside both", 350, 500, kWhite},
        {"nested frames: inside the outer only", 350, 600, kBlack},
        {"nested frames: inside the inner only", 550, 500, kBlack},
        {"picture tinted red", -300, -100, kRed},
        {"image without a picture: a rectangle of its colour", 0, -100, kBlue},
        {"hidden object", 300, -100, kBlack},
        {"image not drawn", 300, -400, kBlack},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.expected) << c.what;
    // Hidden objects and images without a picture are ordinary states and must not be reported as
    // problems.
    EXPECT_TRUE(logged.empty());
}

TEST_F(PainterTest, ChangesMadeAtRunTimeShowInTheNextFrame) {
    // The dot's colour is (0x20, 0xC0, 0x40). Multiplied by a tint of (1, 0, 0), only its red
    // channel 0x20 is left.
    object("Canvas/Tinted").get<platform::Image>()->picture = {"window/dot.png"};
    object("Canvas/Plain").get<platform::Image>()->color = {0, 1, 0, 1};
    object("Canvas/Hidden").setShown(true);
    paint();
    EXPECT_EQ(at(-300, -100), (Rgb{0x20, 0, 0})) << "green dot under a red tint";
    EXPECT_EQ(at(0, -100), (Rgb{0, 255, 0}));
    EXPECT_EQ(at(300, -100), kWhite);
}

TEST_F(PainterTest, GuiPassDrawsTintedTexturesInScreenPixelsOverTheScene) {
    platform::Texture texture(2, 2);
    // The 2 x 2 texture is stretched over the 100 x 100 pixels at the window's top left, so pixel
    // (50, 50) below lies in its middle.
    engine->recordGui({{0, 1, 0, 1}, 0, 0, 100, 100, &texture});
    paint();
    // Read straight from the canvas, because the GUI pass counts pixels from the top left and at()
    // takes centred points with y up.
    SDL_Color c = canvas.pixel(50, 50);
    EXPECT_EQ((Rgb{c.r, c.g, c.b}), (Rgb{0, 255, 0}));
    // New pixels show in the next frame.
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 2; x++) texture.setPixel(x, y, {0, 0, 1, 1});
    texture.apply();
    paint();
    c = canvas.pixel(50, 50);
    // Tinting multiplies channel by channel: (0, 0, 1) times (0, 1, 0) is black. The white tint
    // further down lets the blue through unchanged.
    EXPECT_EQ((Rgb{c.r, c.g, c.b}), kBlack) << "blue under a green tint";
    engine->recordGui({{1, 1, 1, 1}, 0, 0, 100, 100, &texture});
    paint();
    c = canvas.pixel(50, 50);
    EXPECT_EQ((Rgb{c.r, c.g, c.b}), kBlue);
}

TEST_F(PainterTest, LabelsDrawLatinJapaneseAndKoreanText) {
    if (sdl::findFontFiles(
            engine->content(), [](const std::string&) {}, sdl::standardFontFolders())
            .empty())
        GTEST_SKIP() << "no font installed (fonts-noto-cjk, fonts-dejavu-core)";
    // The three glyphs share the label's row: each third of it has ink of its own.
    for (int third = 0; third < 3; third++) {
        // The thirds run from -225 to -75, -75 to 75 and 75 to 225. Sampling every third unit
        // gives 50 x 54 = 2700 points each, and only pure white ones count, so softened glyph
        // edges don't. The low limit of 10 leaves room for different fonts.
        int lit = 0;
        for (float x = -225 + third * 150; x < -75 + third * 150; x += 3)
            for (float y = -780; y < -620; y += 3)
                if (at(x, y) == kWhite) lit++;
        EXPECT_GT(lit, 10) << "glyph " << third;
    }
}

}  // namespace
}  // namespace window_test

namespace window_test {
namespace {

// Nothing is painted in SetUp here, since at() paints before each read; log lines are dropped.
class ControlsPainterTest : public SceneTest {
  protected:
    void SetUp() override {
        load("window_controls");
        painter = std::make_unique<sdl::ScenePainter>(canvas.renderer(), engine->content(),
                                                      [](const std::string&) {});
    }
    // Painting afresh makes each read show the controls as they are at that moment, so tests just
    // change a control and call at() again.
    SDL_Color at(float x, float y) {
        painter->paint(*engine, sdl::Letterbox(1080, 1920));
        return canvas.pixel(static_cast<int>(x + 540), static_cast<int>(960 - y));
    }
    MemoryCanvas canvas{1080, 1920};
    std::unique_ptr<sdl::ScenePainter> painter;
};

TEST_F(ControlsPainterTest, HeldButtonShowsItsPressedPictureOrDarkens) {
    // Both colours are taken before the buttons are held, as the checks compare against them.
    SDL_Color upper = at(150, 0), lower = at(-80, 0);
    object("Canvas/Upper").get<platform::Button>()->pressed = true;
    object("Canvas/Lower").get<platform::Button>()->pressed = true;
    SDL_Color upperHeld = at(150, 0), lowerHeld = at(-80, 0);
    EXPECT_EQ((Rgb{upperHeld.r, upperHeld.g, upperHeld.b}), (Rgb{0x20, 0xc0, 0x40}))
        << "the pressed picture";
    EXPECT_NE((Rgb{upper.r, upper.g, upper.b}), (Rgb{upperHeld.r, upperHeld.g, upperHeld.b}));
    // Lower shows the darkening case. Only the sum of the channels is compared, so the exact shade
    // may change without breaking the test.
    EXPECT_LT(lowerHeld.r + lowerHeld.g + lowerHeld.b, lower.r + lower.g + lower.b);
}

TEST_F(ControlsPainterTest, OpenDropdownListIsDrawnOverTheScene) {
    auto* dropdown = object("Canvas/Country").get<platform::Dropdown>();
    // The first option has a picture and the second has none, so the icon check below must look at
    // the first row.
    dropdown->addOptions({{" one", {"window/dot.png"}}, {" two", {}}});
    SDL_Color closed = at(150, 500);  // middle of the second row, empty canvas below
    dropdown->open = true;
    // The same point read closed and open: black turning white can only come from the list.
    SDL_Color open = at(150, 500);
    EXPECT_EQ((Rgb{closed.r, closed.g, closed.b}), kBlack);
    EXPECT_EQ((Rgb{open.r, open.g, open.b}), kWhite);
    SDL_Color icon = at(-150, 600);  // the first row's picture at its left end
    // These are the dot's own channels, so the icon is drawn without a tint.
    EXPECT_EQ((Rgb{icon.r, icon.g, icon.b}), (Rgb{0x20, 0xc0, 0x40}));
}

}  // namespace
}  // namespace window_test
