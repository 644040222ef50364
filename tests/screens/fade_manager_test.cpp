#include "game/screens/fade_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

// What a transition did, frame by frame after the LoadLevel call.
struct FadeRecord {
    int loadFrame = -1;                // frame at whose end the new scene was loaded
    float loadOpacity = -1;            // the overlay drawn in that frame
    int lastDrawnFrame = -1;           // the last frame with an overlay
    std::optional<float> atOneSecond;  // the overlay drawn one second after the call
};

class FadeTest : public ::testing::Test {
  protected:
    ScreenEngine s{FIXTURE_CONTENT_DIR};

    void SetUp() override {
        s.load("screens_fade_from");
        s.frames(1, dt);
    }

    FadeManager* fade() { return s.find<FadeManager>(); }

    FadeRecord run(float interval, int maxFrames) {
        FadeRecord r;
        s.engine.dispatch([&] { fade()->LoadLevel("screens_fade_to", interval); });
        for (int frame = 1; frame <= maxFrames; frame++) {
            std::string before = s.engine.sceneName();
            s.frames(1, dt);
            auto drawn = s.overlay();
            if (drawn) r.lastDrawnFrame = frame;
            if (std::abs(frame * dt - 1.0f) < dt / 2) r.atOneSecond = drawn;
            if (r.loadFrame < 0 && s.engine.sceneName() != before) {
                r.loadFrame = frame;
                r.loadOpacity = drawn.value_or(-1);
            }
        }
        return r;
    }

    float dt = 1.0f / 60;
};

struct TimingCase {
    float interval;
    float dt;
};

class FadeTimingTest : public FadeTest, public ::testing::WithParamInterface<TimingCase> {};

// The darkening ends in the first frame past the interval, which loads at full black; the
// brightening takes as long again, whatever the frame rate.
TEST_P(FadeTimingTest, DarkensLoadsAtFullBlackAndBrightensOverTheInterval) {
    dt = GetParam().dt;
    float interval = GetParam().interval;
    FadeRecord r = run(interval, static_cast<int>(3 * interval / dt) + 10);

    EXPECT_EQ(s.engine.sceneName(), "screens_fade_to");
    EXPECT_NEAR(r.loadFrame * dt, interval, dt + 1e-4);
    EXPECT_GE(r.loadFrame * dt, interval - 1e-4);
    EXPECT_FLOAT_EQ(r.loadOpacity, 1.0f);
    EXPECT_NEAR(r.lastDrawnFrame * dt, 2 * interval, 2 * dt + 1e-4);
    ASSERT_TRUE(r.atOneSecond.has_value());
    EXPECT_NEAR(*r.atOneSecond, 1.0f / interval, dt / interval + 1e-4);
    EXPECT_FALSE(fade()->fading());
    EXPECT_FALSE(s.overlay().has_value());
}

INSTANTIATE_TEST_SUITE_P(Intervals, FadeTimingTest,
                         ::testing::Values(TimingCase{1.5f, 1.0f / 60}, TimingCase{2, 1.0f / 60},
                                           TimingCase{3, 1.0f / 60}, TimingCase{2, 1.0f / 30},
                                           TimingCase{2, 0.1f}));

TEST_F(FadeTest, HalfDarkOneSecondIntoATwoSecondFade) {
    FadeRecord r = run(2, 60);
    ASSERT_TRUE(r.atOneSecond.has_value());
    EXPECT_NEAR(*r.atOneSecond, 0.5f, 0.01f);
    EXPECT_EQ(r.loadFrame, -1);  // not yet loaded at one second
}

// With no interval each phase is one frame: the call leaves the screen clear, the next frame
// loads at full black, the one after is clear again. No opacity is ever NaN.
TEST_F(FadeTest, IntervalZeroIsOneFramePerPhaseWithoutNaN) {
    s.engine.dispatch([&] { fade()->LoadLevel("screens_fade_to", 0); });
    EXPECT_TRUE(fade()->fading());
    EXPECT_EQ(fade()->opacity(), 0.0f);

    s.frames(1, dt);
    EXPECT_EQ(s.engine.sceneName(), "screens_fade_to");
    ASSERT_TRUE(s.overlay().has_value());
    EXPECT_EQ(*s.overlay(), 1.0f);

    s.frames(1, dt);
    EXPECT_FALSE(s.overlay().has_value());
    EXPECT_FALSE(fade()->fading());
    EXPECT_FALSE(std::isnan(fade()->opacity()));
}

TEST(FadeRatio, StaysWithinZeroAndOne) {
    EXPECT_EQ(fadeRatio(0, 0), 0.0f);
    EXPECT_EQ(fadeRatio(0.5f, 0), 0.0f);
    EXPECT_EQ(fadeRatio(1, 2), 0.5f);
    EXPECT_EQ(fadeRatio(3, 2), 1.0f);
    EXPECT_EQ(fadeRatio(-1, 2), 0.0f);
    EXPECT_EQ(fadeRatio(1, -1), 0.0f);
    EXPECT_EQ(fadeRatio(1, std::nanf("")), 0.0f);
}

TEST_F(FadeTest, OverlayIsABlackLayerOverTheWholeScreen) {
    s.engine.dispatch([&] { fade()->LoadLevel("screens_fade_to", 2); });
    s.frames(30, dt);
    ASSERT_EQ(s.engine.guiDraws().size(), 1u);
    const engine::GuiDraw& draw = s.engine.guiDraws().front();
    EXPECT_EQ(draw.x, 0);
    EXPECT_EQ(draw.y, 0);
    EXPECT_EQ(draw.width, s.backend.screenWidth());
    EXPECT_EQ(draw.height, s.backend.screenHeight());
    EXPECT_EQ(draw.tint.r, 0);
    EXPECT_EQ(draw.tint.g, 0);
    EXPECT_EQ(draw.tint.b, 0);
    EXPECT_EQ(draw.texture->width(), 32);
    EXPECT_EQ(draw.texture->height(), 32);
    platform::Color corner = draw.texture->pixel(0, 0);
    EXPECT_EQ(corner.r + corner.g + corner.b, 3.0f);
}

TEST_F(FadeTest, NothingIsDrawnWhileIdle) {
    s.frames(5, dt);
    EXPECT_TRUE(s.engine.guiDraws().empty());
}

// The new scene's own copy loses only its component; its object and the label on it stay,
// and the first service goes on drawing the running transition.
TEST_F(FadeTest, DuplicateFromTheNextSceneLosesOnlyItsComponent) {
    FadeManager* first = fade();
    s.engine.dispatch([&] { first->LoadLevel("screens_fade_to", 1); });
    s.seconds(1.1f, dt);
    ASSERT_EQ(s.engine.sceneName(), "screens_fade_to");

    EXPECT_EQ(s.liveCount<FadeManager>(), 1);
    EXPECT_EQ(FadeManager::Instance(), first);
    platform::Object* keeper = s.engine.findObject("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_NE(keeper->get<platform::Label>(), nullptr);
    EXPECT_EQ(keeper->get<FadeManager>(), nullptr);

    s.frames(1, dt);
    ASSERT_TRUE(s.overlay().has_value());
    EXPECT_GT(*s.overlay(), 0.5f);
}

// A second call is not refused: both routines run, each loads its own scene, and the first
// to end hides the overlay although the other still runs.
TEST_F(FadeTest, TwoTransitionsRunSideBySide) {
    s.engine.dispatch([&] { fade()->LoadLevel("screens_fade_to", 2); });
    s.seconds(0.5f, dt);
    s.engine.dispatch([&] { fade()->LoadLevel("screens_fade_from", 0.5f); });

    s.seconds(0.55f, dt);  // the short one has loaded its scene
    EXPECT_EQ(s.engine.sceneName(), "screens_fade_from");
    s.seconds(0.5f, dt);  // and ended: the overlay is gone while the long one darkens
    EXPECT_FALSE(fade()->fading());
    EXPECT_FALSE(s.overlay().has_value());

    s.seconds(0.5f, dt);  // the long one loads its own scene
    EXPECT_EQ(s.engine.sceneName(), "screens_fade_to");
}

TEST_F(FadeTest, UnknownSceneIsRefusedAndTheFadeStillEnds) {
    s.engine.dispatch([&] { fade()->LoadLevel("no_such_scene", 0.5f); });
    s.seconds(1.2f, dt);
    EXPECT_EQ(s.engine.sceneName(), "screens_fade_from");
    EXPECT_FALSE(fade()->fading());
    ASSERT_FALSE(s.engine.errors().empty());
    EXPECT_NE(s.engine.errors().back().find("no_such_scene"), std::string::npos);
}

// A fade started by a delayed call, inside a frame (the splash's Go1), not between frames.
TEST(FadeFromInsideAFrame, TheCallFrameIsClearAndTheNextFrameLoads) {
    ScreenEngine s{GAME_CONTENT_DIR};
    s.load("splash");
    const float dt = 1.0f / 60;
    int frame = 0;
    while (!FadeManager::Instance()->fading() && frame < 300) {
        s.frames(1, dt);
        frame++;
    }
    ASSERT_TRUE(FadeManager::Instance()->fading());
    EXPECT_NEAR(frame * dt, 2.0f, dt + 1e-4) << "Go1 comes 2 s after the splash starts";
    EXPECT_EQ(s.engine.sceneName(), "splash") << "the scene waits for the next frame";
    ASSERT_TRUE(s.overlay().has_value());
    EXPECT_EQ(*s.overlay(), 0.0f);
    s.frames(1, dt);
    EXPECT_EQ(s.engine.sceneName(), "gdpr");
    ASSERT_TRUE(s.overlay().has_value());
    EXPECT_EQ(*s.overlay(), 1.0f);
    s.frames(1, dt);
    EXPECT_FALSE(s.overlay().has_value());
}
}  // namespace
