// The window draws and presents a frame only when it would look different from the last one
// presented, or when the window may have lost what it showed; what moves still moves at
// every frame. On SDL's dummy video driver (no display needed).
#include <SDL.h>

#include <cstdlib>

#include "app/game_kinds.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/sqlite_store.h"
#include "game/screens/fade_manager.h"
#include "platform/tween.h"
#include "window_support.h"

namespace window_test {
namespace {

class RedrawTest : public DummyWindowTest {
  protected:
    void load(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(engine->loadSceneNow(scene, &error)) << error;
        frames(5);  // started, pictures decoded, first frames presented
    }
    // How many of the next `count` frames presented.
    int frames(int count) {
        long before = backend->presentCount();
        for (int i = 0; i < count; i++) engine->frame(1.0f / 60);
        return static_cast<int>(backend->presentCount() - before);
    }
    void pushMouse(Uint32 type, platform::Vec2 canvasPoint) {
        int w = 0, h = 0;
        SDL_GetWindowSize(backend->window(), &w, &h);
        platform::Vec2 px = sdl::Letterbox(w, h).toPixels(canvasPoint);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(px.x);
        e.button.y = static_cast<int>(px.y);
        SDL_PushEvent(&e);
    }
};

TEST_F(RedrawTest, AStillScreenPresentsNothingNew) {
    load("window_controls");
    EXPECT_EQ(frames(60), 0);
}

TEST_F(RedrawTest, ASlidePresentsEveryFrameUntilItStops) {
    load("window_controls");
    platform::slide(*engine->findObject("Canvas/Lower"), {0, 300}, 0.5f);
    EXPECT_EQ(frames(30), 30);
    EXPECT_EQ(frames(30), 0) << "at rest at its target";
}

TEST_F(RedrawTest, AFadePresentsEveryFrameThroughoutAndNothingAfter) {
    load("screens_fade_from");
    engine->dispatch(
        [&] { platform::findComponent<FadeManager>()->LoadLevel("screens_fade_to", 0.5f); });
    EXPECT_EQ(frames(30), 30) << "darkening";
    EXPECT_EQ(frames(28), 28) << "brightening in the next scene";
    frames(10);
    EXPECT_EQ(frames(30), 0) << "clear again";
}

TEST_F(RedrawTest, APressShowsAtOnceAndHoldingStill) {
    load("window_controls");
    pushMouse(SDL_MOUSEBUTTONDOWN, {150, 0});  // the button with a picture for pressed
    EXPECT_EQ(frames(1), 1);
    EXPECT_EQ(frames(20), 0) << "held";
    pushMouse(SDL_MOUSEBUTTONUP, {150, 0});
    EXPECT_EQ(frames(1), 1);
}

// A window uncovered, resized or shown again may have lost its pixels.
TEST_F(RedrawTest, AWindowEventPresentsTheSameFrameAgain) {
    load("window_controls");
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = SDL_GetWindowID(backend->window());
        SDL_PushEvent(&e);
        EXPECT_EQ(frames(1), 1) << int(event);
        EXPECT_EQ(frames(10), 0) << int(event);
    }
}

}  // namespace
}  // namespace window_test
