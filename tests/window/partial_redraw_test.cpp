// A frame where only a small thing changed paints only that part of the window again, over
// what the window kept of the frame before. Whatever it paints must read pixel for pixel as
// the same frame painted whole: checked at every frame of a slide, a turn and a fade
// against a second painter that paints each frame whole into a texture of the same
// renderer. On SDL's dummy video driver, and again under Xvfb with its OpenGL.
#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/game_kinds.h"
#include "backends/sdl/kept_backbuffer.h"
#include "backends/sdl/scene_painter.h"
#include "game/screens/fade_manager.h"
#include "platform/tween.h"
#include "window_support.h"

namespace window_test {
namespace {

std::string readFileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<Uint32> readPixels(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(static_cast<size_t>(w) * h);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
    return pixels;
}

class PartialRedrawTest : public DummyWindowTest {
  protected:
    void load(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(engine->loadSceneNow(scene, &error)) << error;
        for (int i = 0; i < 5; i++) engine->frame(1.0f / 60);
        SDL_Renderer* r = backend->renderer();
        SDL_GetRendererOutputSize(r, &w, &h);
        whole = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        ASSERT_NE(whole, nullptr) << SDL_GetError();
        painter =
            std::make_unique<sdl::ScenePainter>(r, engine->content(), [](const std::string&) {});
    }
    void TearDown() override {
        painter.reset();
        if (whole) SDL_DestroyTexture(whole);
        DummyWindowTest::TearDown();
    }
    std::vector<Uint32> paintedWhole() {
        SDL_Renderer* r = backend->renderer();
        SDL_SetRenderTarget(r, whole);
        painter->paint(*engine, sdl::Letterbox(w, h));
        std::vector<Uint32> pixels = readPixels(r, w, h);
        SDL_SetRenderTarget(r, nullptr);
        return pixels;
    }
    // Plays `count` frames, each also painted whole; returns how many were painted in part.
    int framesLikeWhole(int count, const std::function<void(int)>& before = {}) {
        int inPart = 0;
        for (int i = 0; i < count; i++) {
            if (before) before(i);
            engine->frame(1.0f / 60);
            if (!backend->presentedLastFrame()) continue;
            if (backend->lastRepaintedPart()) inPart++;
            std::vector<Uint32> shown = readPixels(backend->renderer(), w, h);
            std::vector<Uint32> expected = paintedWhole();
            EXPECT_EQ(differing(shown, expected), 0) << "frame " << i;
        }
        return inPart;
    }
    static int differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
        int n = 0;
        for (size_t i = 0; i < a.size(); i++) n += (a[i] & 0xffffff) != (b[i] & 0xffffff);
        return n;
    }

    int w = 0, h = 0;
    SDL_Texture* whole = nullptr;
    std::unique_ptr<sdl::ScenePainter> painter;
};

TEST_F(PartialRedrawTest, ASmallSlidingObjectRepaintsItsPartWithTheWholeFramesPixels) {
    load("window_controls");
    platform::slide(*engine->findObject("Canvas/Lower"), {-300, 500}, 0.5f);
    EXPECT_GE(framesLikeWhole(30), 20) << "most of the slide is painted in part";
    ASSERT_TRUE(backend->lastRepaintedPart() || !backend->presentedLastFrame());
}

TEST_F(PartialRedrawTest, ATurningObjectOverOthersRepaintsWithTheWholeFramesPixels) {
    load("window_controls");
    platform::Object& upper = *engine->findObject("Canvas/Upper");
    int inPart = framesLikeWhole(30, [&](int i) { upper.setRotation(7.5f * (i + 1)); });
    EXPECT_GE(inPart, 20);
    ASSERT_TRUE(backend->lastRepaintedPart());
    const SDL_Rect& part = *backend->lastRepaintedPart();
    EXPECT_LT(part.w * part.h, w * h / 4) << "only the turning picture's square";
}

TEST_F(PartialRedrawTest, AFadeIsPaintedWholeAndReadsAsTheWholeFrame) {
    load("screens_fade_from");
    engine->dispatch(
        [&] { platform::findComponent<FadeManager>()->LoadLevel("screens_fade_to", 0.5f); });
    EXPECT_EQ(framesLikeWhole(70), 0) << "a fade changes every pixel";
}

// The same tests in a window on a virtual X display, drawn by its OpenGL: whether the back
// buffer keeps the last frame there is what the window's own check finds out.
TEST(PartialRedrawXvfb, PaintsTheWholeFramesPixelsWithOpenGlToo) {
    if (std::getenv("ESCAPE_TEST_VIDEODRIVER")) GTEST_SKIP() << "already on the display";
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    // One process for each: SDL on X sometimes cannot start again in the same process.
    for (const char* test : {"ASmallSlidingObjectRepaintsItsPartWithTheWholeFramesPixels",
                             "ATurningObjectOverOthersRepaintsWithTheWholeFramesPixels",
                             "AFadeIsPaintedWholeAndReadsAsTheWholeFrame"}) {
        SCOPED_TRACE(test);
        TempDir dir;
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::string command = "ASAN_OPTIONS='" + std::string(asan ? asan : "") +
                              ":detect_leaks=0' ESCAPE_TEST_VIDEODRIVER=x11 xvfb-run -a -f '" +
                              (dir.path() / "xauth").string() + "' -s '-screen 0 1280x1024x24' '" +
                              self + "' --gtest_filter='PartialRedrawTest." + test + "' >'" +
                              (dir.path() / "out").string() + "' 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << readFileText(dir.path() / "out");
    }
}

// The window's own check that its back buffer keeps the last frame: a surface kept as
// presented passes, one that changed between frames is refused and stays refused.
TEST(KeptBackbuffer, TrustsOnlyABufferThatReadsAsPresentedAtTheNextFrame) {
    MemoryCanvas canvas(64, 64);
    SDL_Renderer* r = canvas.renderer();
    sdl::KeptBackbuffer kept;
    EXPECT_FALSE(kept.holdsLastFrame(r)) << "nothing read back yet";
    for (int i = 0; i < 4; i++) {
        kept.beforePresent(r, true);
        EXPECT_TRUE(kept.holdsLastFrame(r)) << "check " << i;
    }
    EXPECT_TRUE(kept.trusted());

    sdl::KeptBackbuffer swapped;
    swapped.beforePresent(r, true);
    ASSERT_TRUE(swapped.holdsLastFrame(r));
    swapped.beforePresent(r, true);
    SDL_SetRenderDrawColor(r, 10, 200, 30, 255);
    SDL_RenderClear(r);  // what another buffer would hold
    EXPECT_FALSE(swapped.holdsLastFrame(r));
    EXPECT_TRUE(swapped.refused());
    swapped.beforePresent(r, true);
    EXPECT_FALSE(swapped.holdsLastFrame(r)) << "refused for good";

    sdl::KeptBackbuffer whole;
    whole.beforePresent(r, false);
    EXPECT_FALSE(whole.holdsLastFrame(r)) << "a whole frame is not read back";
}

}  // namespace
}  // namespace window_test
