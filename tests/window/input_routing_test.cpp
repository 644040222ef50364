// Taps as the window delivers them: pointer presses and releases in window pixels, turned
// into canvas points and routed to the topmost shown control.
#include "backends/sdl/input_events.h"
#include "backends/sdl/letterbox.h"
#include "platform/widgets.h"
#include "window_support.h"

namespace window_test {
namespace {

using platform::Vec2;

class InputRoutingTest : public SceneTest {
  protected:
    void SetUp() override { load("window_controls"); }
    void tapAt(Vec2 p) {
        engine->input(engine::InputEvent::press(p));
        engine->input(engine::InputEvent::release(p));
    }
    // An SDL event as the window reads it, acted on by the engine.
    void handle(const SDL_Event& event, const sdl::Letterbox& box, float pointScale = 1) {
        if (auto input = sdl::inputEvent(event, box, pointScale)) engine->input(*input);
    }
    std::map<std::string, int> calls() const { return Probe::calls(); }
};

struct TapCase {
    const char* where;
    Vec2 point;
    const char* expected;  // the handler that runs, or "" for none
};

TEST_F(InputRoutingTest, EachTapReachesOnlyTheTopmostShownUnclippedControl) {
    const TapCase cases[] = {
        {"overlap of two buttons: the later drawn wins", {60, 0}, "Upper"},
        {"lower button where nothing covers it", {-80, 0}, "Lower"},
        {"hidden button over a shown one", {0, 400}, "Under"},
        {"clipped button inside its frame", {150, 0 - 400}, "Clipped"},
        {"clipped button outside its frame", {250, -400}, ""},
        {"empty canvas", {-400, 900}, ""},
        {"outside the canvas", {0, 1200}, ""},
    };
    for (const auto& c : cases) {
        Probe::calls().clear();
        tapAt(c.point);
        std::map<std::string, int> expected;
        if (*c.expected) expected[c.expected] = 1;
        EXPECT_EQ(calls(), expected) << c.where;
    }
}

TEST_F(InputRoutingTest, ButtonLooksPressedWhileHeldAndTapsOnlyWhenReleasedOverIt) {
    auto& upper = *object("Canvas/Upper").get<platform::Button>();
    engine->input(engine::InputEvent::press({150, 0}));
    EXPECT_TRUE(upper.pressed);
    engine->input(engine::InputEvent::move({400, 300}));  // slid off: no longer pressed
    EXPECT_FALSE(upper.pressed);
    engine->input(engine::InputEvent::release({400, 300}));
    EXPECT_FALSE(upper.pressed);
    EXPECT_EQ(calls()["Upper"], 0);

    engine->input(engine::InputEvent::press({150, 0}));
    engine->input(engine::InputEvent::release({160, 10}));
    EXPECT_EQ(calls()["Upper"], 1);
    EXPECT_FALSE(upper.pressed);
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(InputRoutingTest, MouseAndFingerEventsLandOnTheLetterboxedCanvas) {
    // A wide window: the canvas (scale 0.5, 540 x 960) sits centred with bars left and right.
    sdl::Letterbox box(1000, 960);
    // Canvas (150, 0) -> pixel (230 + 345, 480).
    handle(mouseButton(SDL_MOUSEBUTTONDOWN, 575, 480), box);
    handle(mouseButton(SDL_MOUSEBUTTONUP, 575, 480), box);
    EXPECT_EQ(calls()["Upper"], 1);
    // Canvas (-80, 0) -> pixel (230 + 230, 480), as a fraction of the output for fingers.
    handle(finger(SDL_FINGERDOWN, 460 / 1000.f, 0.5f), box);
    handle(finger(SDL_FINGERUP, 460 / 1000.f, 0.5f), box);
    EXPECT_EQ(calls()["Lower"], 1);
    // A click in the bar reaches nothing; mouse events made up from touches are ignored.
    handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 480), box);
    handle(mouseButton(SDL_MOUSEBUTTONUP, 100, 480), box);
    handle(mouseButton(SDL_MOUSEBUTTONDOWN, 575, 480, SDL_TOUCH_MOUSEID), box);
    handle(mouseButton(SDL_MOUSEBUTTONUP, 575, 480, SDL_TOUCH_MOUSEID), box);
    EXPECT_EQ(calls(), (std::map<std::string, int>{{"Upper", 1}, {"Lower", 1}}));
}

// On a high-density screen the mouse reports window points, half the output's pixels here;
// fingers are fractions of the window and need no scale.
TEST_F(InputRoutingTest, MouseOnAHighDensityScreenIsScaledToOutputPixels) {
    sdl::Letterbox box(1000, 960);  // output pixels; the window is 500 x 480 points
    handle(mouseButton(SDL_MOUSEBUTTONDOWN, 575 / 2, 480 / 2), box, 2);
    handle(mouseButton(SDL_MOUSEBUTTONUP, 575 / 2, 480 / 2), box, 2);
    handle(finger(SDL_FINGERDOWN, 460 / 1000.f, 0.5f), box, 2);
    handle(finger(SDL_FINGERUP, 460 / 1000.f, 0.5f), box, 2);
    EXPECT_EQ(calls(), (std::map<std::string, int>{{"Upper", 1}, {"Lower", 1}}));
}

// A minimised window may report no pixels at all; very wide and very tall ones are all bar.
TEST(LetterboxTest, OddWindowSizesGiveAFiniteCentredCanvas) {
    const struct { int w, h; } sizes[] = {{0, 0}, {1, 1}, {20000, 30}, {30, 20000}, {-5, 100}};
    for (const auto& size : sizes) {
        sdl::Letterbox box(size.w, size.h);
        SCOPED_TRACE(std::to_string(size.w) + " x " + std::to_string(size.h));
        EXPECT_GE(box.outputWidth(), 1);
        EXPECT_GE(box.outputHeight(), 1);
        EXPECT_GT(box.scale(), 0);
        sdl::PixelRect area = box.canvasArea();
        EXPECT_LE(area.w, box.outputWidth() + 0.01f);
        EXPECT_LE(area.h, box.outputHeight() + 0.01f);
        EXPECT_NEAR(area.x * 2 + area.w, box.outputWidth(), 0.01f);
        EXPECT_NEAR(area.y * 2 + area.h, box.outputHeight(), 0.01f);
        Vec2 centre = box.toCanvas(box.outputWidth() / 2.f, box.outputHeight() / 2.f);
        EXPECT_NEAR(centre.x, 0, 0.5f);
        EXPECT_NEAR(centre.y, 0, 0.5f);
    }
}

SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

TEST_F(InputRoutingTest, BackKeyCountsForOneFrameAndOnlyOnAndroid) {
    sdl::Letterbox box(1080, 1920);
    handle(key(SDLK_AC_BACK), box);
    EXPECT_FALSE(engine->device().backPressed) << "the desktop platform has no back key";

    engine->device().platform = platform::RunningPlatform::Android;
    handle(key(SDLK_AC_BACK), box);
    EXPECT_TRUE(engine->device().backPressed);
    engine->frame(1.0f / 60);
    EXPECT_FALSE(engine->device().backPressed);
}

TEST(LetterboxTest, MapsTheCanvasIntoTheWindowAndBack) {
    sdl::Letterbox tall(540, 1200);  // bars above and below
    EXPECT_FLOAT_EQ(tall.scale(), 0.5f);
    EXPECT_FLOAT_EQ(tall.canvasArea().y, 120);
    Vec2 topLeft = tall.toPixels(Vec2{-540, 960});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, 120);
    Vec2 back = tall.toCanvas(270, 600);
    EXPECT_FLOAT_EQ(back.x, 0);
    EXPECT_FLOAT_EQ(back.y, 0);

    int w, h;
    sdl::startingWindowSize(1920, 1080, w, h);
    EXPECT_LE(h, 1080);
    EXPECT_NEAR(static_cast<float>(w) / h, 1080.f / 1920.f, 0.01f);
}

}  // namespace
}  // namespace window_test
