// A phone's status bar, cutout and gesture bar cover strips of the window: the canvas, and so
// every control, stays inside what they leave, and a tap under them reaches nothing.
#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "app/game_kinds.h"
#include "backends/sdl/sdl_backend.h"
#include "tests/engine/scratch.h"
#include "window_support.h"

namespace window_test {
namespace {

bool inside(const sdl::PixelRect& inner, const sdl::PixelRect& outer) {
    const float slack = 0.01f;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.w <= outer.x + outer.w + slack &&
           inner.y + inner.h <= outer.y + outer.h + slack;
}

TEST(SafeAreaLetterboxTest, TheCanvasFitsInsideTheInsetsAndIsCentredThere) {
    const struct {
        const char* what;
        int w, h;
        sdl::Insets insets;
        sdl::PixelRect safe;  // what the canvas must stay inside
    } cases[] = {
        {"none", 1080, 1920, {}, {0, 0, 1080, 1920}},
        {"status bar and gesture bar", 1080, 2400, {0, 96, 0, 63}, {0, 96, 1080, 2241}},
        {"a tall phone's cutout on the left", 2400, 1080, {120, 0, 0, 0}, {120, 0, 2280, 1080}},
        {"all four sides", 540, 960, {10, 50, 20, 40}, {10, 50, 510, 870}},
        {"insets that leave no room are not kept to", 100, 200, {60, 0, 60, 0}, {0, 0, 100, 200}},
        {"negative and not-a-number read as none", 540, 960, {-5, NAN, 0, 30}, {0, 0, 540, 930}},
    };
    for (const auto& c : cases) {
        sdl::Letterbox box(c.w, c.h, c.insets);
        sdl::PixelRect area = box.canvasArea();
        EXPECT_TRUE(inside(area, c.safe)) << c.what;
        EXPECT_GT(area.w, 0) << c.what;
        EXPECT_NEAR(area.w / area.h, platform::kCanvasWidth / platform::kCanvasHeight, 1e-3)
            << c.what;
        // As large as fits: it touches the safe area on two opposite sides, centred between
        // the other two.
        bool fullWidth = std::abs(area.w - c.safe.w) < 0.01f;
        bool fullHeight = std::abs(area.h - c.safe.h) < 0.01f;
        EXPECT_TRUE(fullWidth || fullHeight) << c.what;
        EXPECT_NEAR(area.x - c.safe.x, c.safe.x + c.safe.w - area.x - area.w, 0.01f) << c.what;
        EXPECT_NEAR(area.y - c.safe.y, c.safe.y + c.safe.h - area.y - area.h, 0.01f) << c.what;
        // Canvas points still map into the canvas area and back.
        platform::Vec2 corner = box.toPixels(platform::Vec2{-540, 960});
        EXPECT_NEAR(corner.x, area.x, 0.01f) << c.what;
        EXPECT_NEAR(corner.y, area.y, 0.01f) << c.what;
        platform::Vec2 back = box.toCanvas(corner.x, corner.y);
        EXPECT_NEAR(back.x, -540, 0.01f) << c.what;
        EXPECT_NEAR(back.y, 960, 0.01f) << c.what;
    }
}

// Controls along the four edges of the canvas; the bars at the top and the bottom reach its
// edges. A scene of the test's own: its probe kind is registered only here.
const char* kEdgeControls = R"({"objects": [
    {"name": "Probe", "components": [{"kind": "WindowProbe"}]},
    {"name": "Canvas", "size": [1080, 1920], "children": [
      {"name": "TopBar", "pos": [0, 910], "size": [1080, 100],
       "components": [{"kind": "Image", "picture": "window/white.png"},
                      {"kind": "Button", "onTap": "WindowProbe.Upper"}]},
      {"name": "BottomBar", "pos": [0, -910], "size": [1080, 100],
       "components": [{"kind": "Image", "picture": "window/white.png"},
                      {"kind": "Button", "onTap": "WindowProbe.Lower"}]},
      {"name": "LeftEdge", "pos": [-490, 0], "size": [100, 400],
       "components": [{"kind": "Image", "picture": "window/white.png"},
                      {"kind": "Button", "onTap": "WindowProbe.Under"}]},
      {"name": "RightEdge", "pos": [490, 0], "size": [100, 400],
       "components": [{"kind": "Image", "picture": "window/white.png"},
                      {"kind": "Button", "onTap": "WindowProbe.Clipped"}]}]}]})";

// The whole window frontend on SDL's dummy video driver, told of insets as a phone's port
// tells it, with controls along every edge of the canvas.
class SafeAreaWindowTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = 270, kHeight = 480;  // the canvas's shape: no bars of its own

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        registerGameKinds();
        registerProbe();
        sdl::WindowConfig config;
        config.contentDir = content.dir().string();
        config.vsync = false;
        config.safeArea = [this] { return insets; };
        backend = std::make_unique<sdl::SdlBackend>(config);
        SDL_SetWindowSize(backend->window(), kWidth, kHeight);
        engine =
            std::make_unique<engine::Engine>(engine::Content(content.dir().string()),
                                             std::make_unique<engine::MemoryStore>(), *backend);
        std::string error;
        ASSERT_TRUE(engine->loadSceneNow("edges", &error)) << error;
        engine->frame(1.0f / 60);
        Probe::calls().clear();
    }
    void TearDown() override {
        engine.reset();
        backend.reset();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // The frame as the window shows it, one RGBA pixel per output pixel.
    std::vector<Uint32> drawnFrame(int& w, int& h) {
        engine->takeInput();
        backend->redrawNext();
        backend->present(*engine);
        SDL_Renderer* renderer = SDL_GetRenderer(backend->window());
        SDL_GetRendererOutputSize(renderer, &w, &h);
        std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
        EXPECT_EQ(
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4),
            0)
            << SDL_GetError();
        return pixels;
    }

    static bool black(Uint32 rgba) { return (rgba & 0x00FFFFFF) == 0; }  // RGBA32: R lowest

    void tapAt(int x, int y) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
        }
        engine->takeInput();
    }

    scratch::Content content{scratch::Scenes{{"edges", kEdgeControls}}};
    sdl::Insets insets;
    std::unique_ptr<sdl::SdlBackend> backend;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(SafeAreaWindowTest, WithoutInsetsTheEdgeControlsReachTheWindowsEdges) {
    int w = 0, h = 0;
    std::vector<Uint32> pixels = drawnFrame(w, h);
    ASSERT_EQ(w, kWidth);
    EXPECT_FALSE(black(pixels[static_cast<size_t>(w / 2)])) << "the top bar in the first row";
    EXPECT_FALSE(black(pixels[static_cast<size_t>(h - 1) * w + w / 2])) << "the bottom bar";
}

TEST_F(SafeAreaWindowTest, NoControlIsDrawnUnderTheInsets) {
    insets = {6, 24, 4, 16};
    int w = 0, h = 0;
    std::vector<Uint32> pixels = drawnFrame(w, h);
    ASSERT_EQ(w, kWidth);
    auto covered = [&](int x, int y) {
        return x < insets.left || y < insets.top || x >= w - insets.right || y >= h - insets.bottom;
    };
    int drawnUnder = 0, drawnInside = 0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            bool lit = !black(pixels[static_cast<size_t>(y) * w + x]);
            (covered(x, y) ? drawnUnder : drawnInside) += lit;
        }
    EXPECT_EQ(drawnUnder, 0);
    EXPECT_GT(drawnInside, 0);
    // The bars are drawn right below and above the insets, and are tapped there; under the
    // insets a tap reaches nothing.
    EXPECT_FALSE(black(pixels[static_cast<size_t>(insets.top + 1) * w + w / 2]));
    EXPECT_FALSE(black(pixels[static_cast<size_t>(h - insets.bottom - 2) * w + w / 2]));
    tapAt(w / 2, static_cast<int>(insets.top) / 2);
    tapAt(w / 2, h - static_cast<int>(insets.bottom) / 2);
    EXPECT_TRUE(Probe::calls().empty());
    tapAt(w / 2, static_cast<int>(insets.top) + 3);
    tapAt(w / 2, h - static_cast<int>(insets.bottom) - 3);
    EXPECT_EQ(Probe::calls(), (std::map<std::string, int>{{"Upper", 1}, {"Lower", 1}}));
}

TEST_F(SafeAreaWindowTest, InsetsThatChangeMoveTheCanvasAtTheNextFrame) {
    int w = 0, h = 0;
    drawnFrame(w, h);
    insets = {0, 40, 0, 0};
    engine->takeInput();
    backend->present(*engine);
    EXPECT_TRUE(backend->presentedLastFrame()) << "the same scene, drawn anew for the insets";
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(SDL_GetRenderer(backend->window()), nullptr, SDL_PIXELFORMAT_RGBA32,
                         pixels.data(), w * 4);
    for (int y = 0; y < 40; y++) EXPECT_TRUE(black(pixels[static_cast<size_t>(y) * w + w / 2]));
}

}  // namespace
}  // namespace window_test
