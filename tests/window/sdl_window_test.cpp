// The whole window frontend on SDL's dummy video driver (no display needed): events as the
// window delivers them, in batches.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <sstream>

#include "app/game_kinds.h"
#include "app/runner.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/sqlite_store.h"
#include "window_support.h"

namespace window_test {
namespace {

SDL_Event mouseAt(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

class SdlWindowTest : public DummyWindowTest {
  protected:
    void SetUp() override {
        DummyWindowTest::SetUp();
        std::string error;
        ASSERT_TRUE(engine->loadSceneNow("window_controls", &error)) << error;
        engine->frame(1.0f / 60);
        Probe::calls().clear();
    }
    // Clicks the canvas point as the window would report it at its size now.
    void clickCanvas(platform::Vec2 p) {
        int w = 0, h = 0;
        SDL_GetWindowSize(backend->window(), &w, &h);
        platform::Vec2 px = sdl::Letterbox(w, h).toPixels(p);
        SDL_Event down =
            mouseAt(SDL_MOUSEBUTTONDOWN, static_cast<int>(px.x), static_cast<int>(px.y));
        SDL_Event up = mouseAt(SDL_MOUSEBUTTONUP, static_cast<int>(px.x), static_cast<int>(px.y));
        SDL_PushEvent(&down);
        SDL_PushEvent(&up);
    }
};

// The resize and the click come in one batch: the click must be read with the new size.
TEST_F(SdlWindowTest, AClickAfterAResizeInTheSameBatchLandsWhereItWasMade) {
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    SDL_SetWindowSize(backend->window(), w * 2, h * 2);
    clickCanvas({150, 0});
    engine->takeInput();
    EXPECT_EQ(backend->screenWidth(), w * 2);
    EXPECT_EQ(Probe::calls(), (std::map<std::string, int>{{"Upper", 1}}));
}

// The window only reports what it read; the engine hears of the click, the focus lost and the
// quit when it takes them, in the order they came.
TEST_F(SdlWindowTest, TheWindowHandsOverWhatItReadInOrderAndCallsNothingItself) {
    using Kind = engine::InputEvent::Kind;
    clickCanvas({150, 0});
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    focus.window.windowID = SDL_GetWindowID(backend->window());
    SDL_PushEvent(&focus);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);

    std::vector<engine::InputEvent> read = backend->pollEvents();
    EXPECT_TRUE(Probe::calls().empty());
    EXPECT_FALSE(engine->quitRequested());
    std::vector<Kind> kinds;
    for (const auto& e : read) kinds.push_back(e.kind);
    ASSERT_EQ(kinds, (std::vector<Kind>{Kind::Press, Kind::Release, Kind::Paused, Kind::Quit}));
    // On the canvas, within the one window pixel the click was rounded to.
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    float pixel = 1 / sdl::Letterbox(w, h).scale();
    EXPECT_NEAR(read[0].point.x, 150, pixel);
    EXPECT_NEAR(read[0].point.y, 0, pixel);

    for (const auto& e : read) engine->input(e);
    EXPECT_EQ(Probe::calls(), (std::map<std::string, int>{{"Upper", 1}}));
    EXPECT_TRUE(engine->quitRequested());
}

// A move to a screen of another density changes the output's pixels without a size event.
TEST_F(SdlWindowTest, TheCanvasFollowsTheOutputEvenWithoutASizeEvent) {
    int w = 0, h = 0;
    SDL_GetWindowSize(backend->window(), &w, &h);
    SDL_SetWindowSize(backend->window(), w + 101, h + 37);
    SDL_FlushEvent(SDL_WINDOWEVENT);
    engine->takeInput();
    EXPECT_EQ(backend->screenWidth(), w + 101);
    EXPECT_EQ(backend->screenHeight(), h + 37);
    clickCanvas({150, 0});
    engine->takeInput();
    EXPECT_EQ(Probe::calls(), (std::map<std::string, int>{{"Upper", 1}}));
}

// When the graphics device is reset every texture loses its pixels: pictures are decoded anew.
TEST_F(SdlWindowTest, PicturesAreMadeAgainAfterTheRendererLosesItsDevice) {
    backend->present(*engine);
    long decoded = backend->pictures().decodeCount();
    ASSERT_GT(backend->pictures().residentCount(), 0u);
    backend->present(*engine);
    EXPECT_EQ(backend->pictures().decodeCount(), decoded) << "kept while in sight";
    SDL_Event reset{};
    reset.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&reset);
    engine->takeInput();
    EXPECT_EQ(backend->pictures().residentCount(), 0u);
    backend->present(*engine);
    EXPECT_EQ(backend->pictures().decodeCount(), decoded * 2);
}

// A device that is unplugged would hold its channels for ever; the sounds are dropped and
// sound goes on through the device there is now.
TEST_F(SdlWindowTest, SoundStartsAfreshWhenTheOutputDeviceIsRemoved) {
    ASSERT_TRUE(backend->presentCount() > 0 && backend->mixer()) << "open once a frame is shown";
    sdl::MixerAudio& audio = *backend->mixer();
    ASSERT_FALSE(audio.silent());
    audio.play(1, {"music.wav"}, true, 1);
    audio.playOneShot(1, {"se01.wav"}, 1);
    SDL_Event removed{};
    removed.type = SDL_AUDIODEVICEREMOVED;
    removed.adevice.which = 1;
    SDL_PushEvent(&removed);
    engine->takeInput();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(audio.sounding(1));
    audio.play(2, {"music.wav"}, true, 1);
    EXPECT_TRUE(audio.sounding(2));
    EXPECT_FALSE(audio.silent());
}

// A script's `background` sends the app away as losing the window's focus does: its sound
// waits until `foreground`.
TEST_F(SdlWindowTest, TheScriptsBackgroundPausesTheSoundUntilForeground) {
    ASSERT_TRUE(backend->presentCount() > 0 && backend->mixer()) << "open once a frame is shown";
    sdl::MixerAudio& audio = *backend->mixer();
    ASSERT_FALSE(audio.silent());
    audio.play(1, {"music.wav"}, true, 1);
    std::ostringstream out, errors;
    ScenarioRunner runner(*engine, out);
    addGameCommands(runner);
    std::istringstream away("background\nframes 2\n");
    ASSERT_TRUE(runner.run(away, errors)) << errors.str();
    EXPECT_EQ(Mix_Paused(-1), 1) << "the music waits";
    audio.playOneShot(2, {"se01.wav"}, 1);
    EXPECT_EQ(Mix_Paused(-1), 2) << "what starts while away waits too";
    std::istringstream back("foreground\nframes 2\n");
    ASSERT_TRUE(runner.run(back, errors)) << errors.str();
    EXPECT_EQ(Mix_Paused(-1), 0);
    EXPECT_TRUE(audio.sounding(1));
}

// The sound device opens once the first frame is on screen: what the game asked to hear
// before then starts at that moment.
using FirstFrameSoundTest = DummyWindowTest;

TEST_F(FirstFrameSoundTest, SoundAskedForBeforeTheFirstFrameStartsOnceAFrameIsShown) {
    std::string error;
    ASSERT_TRUE(engine->loadSceneNow("window_controls", &error)) << error;
    engine::AudioDevice& audio = backend->audio();
    audio.play(9001, {"music.wav"}, true, 1);
    audio.playOneShot(9002, {"se01.wav"}, 1);
    audio.play(9003, {"music.wav"}, true, 1);
    audio.stop(9003);
    EXPECT_EQ(backend->mixer(), nullptr);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no sound device before the first frame";
    backend->present(*engine);
    ASSERT_TRUE(backend->presentedLastFrame());
    ASSERT_NE(backend->mixer(), nullptr);
    ASSERT_FALSE(backend->mixer()->silent());
    EXPECT_TRUE(backend->mixer()->sounding(9001));
    EXPECT_TRUE(backend->mixer()->sounding(9002));
    EXPECT_FALSE(backend->mixer()->sounding(9003));
    EXPECT_EQ(Mix_Playing(-1), 2);
}

}  // namespace
}  // namespace window_test
