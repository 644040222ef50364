/*
 * Runs scenario command lines against the game's consent scene and checks both the reply and what
 * changed in the engine. An accepted command returns an empty string and a refused one returns a
 * message, while the print commands write to the stream handed to the runner. The fixture loads
 * the scene and runs one frame first. Commands in one test share an engine, so each meets the
 * state left by the one before.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/runner.h"
#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

// Remembers the app's trips to the background.
class PauseProbe : public platform::Component {
  public:
    std::vector<bool> calls;
    void onPause(bool paused) override { calls.push_back(paused); }
};

class ScreenCommands : public ::testing::Test {
  protected:
    ScreenEngine s{GAME_CONTENT_DIR};
    std::ostringstream out;
    // Must stay below the engine and the stream: members are built in declaration order, and this
    // one takes both.
    ScenarioRunner runner{s.engine, out};

    void SetUp() override {
        addGameCommands(runner);
        s.load("gdpr");
        s.frames(1);
    }
};

TEST_F(ScreenCommands, BackgroundAndForegroundPauseTheApp) {
    auto probe = std::make_shared<PauseProbe>();
    s.engine.sceneRoot().child("Consent")->addComponent(probe);
    EXPECT_EQ(runner.runLine("background"), "");
    EXPECT_EQ(runner.runLine("foreground"), "");
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false}));
}

TEST_F(ScreenCommands, ClickTapsThroughHitTesting) {
    EXPECT_EQ(runner.runLine("click 0 -90"), "");  // the confirm button
    EXPECT_TRUE(s.engine.findObject("Canvas/Tank")->shown());
    EXPECT_EQ(runner.runLine("click 0 -90"), "");  // now the cover takes it
    EXPECT_EQ(runner.runLine("click 5000 0"), "nothing to tap at 5000 0");
    // A missing or non-numeric coordinate must give some message; its wording is left open.
    EXPECT_NE(runner.runLine("click 1"), "");
    EXPECT_NE(runner.runLine("click a b"), "");
}

TEST_F(ScreenCommands, ChoosePicksLikeAPlayer) {
    EXPECT_EQ(runner.runLine("choose CountryList 56"), "");
    EXPECT_EQ(s.engine.findObject("Canvas/Picker/CountryName")->get<platform::Label>()->text,
              " Germany, DE");
    // Positions count from 0, so refusing 249 means the last valid one is at most 248.
    EXPECT_EQ(runner.runLine("choose CountryList 249"), "no option 249 in CountryList");
    EXPECT_EQ(runner.runLine("choose Nothing 1"), "no object Nothing");
    EXPECT_EQ(runner.runLine("choose Canvas 1"), "Canvas has no drop-down");
    EXPECT_NE(runner.runLine("choose CountryList x"), "");
}

TEST_F(ScreenCommands, PrintsConsentAndFade) {
    EXPECT_EQ(runner.runLine("print consent"), "");
    EXPECT_EQ(runner.runLine("print fade"), "");
    runner.runLine("choose CountryList 56");
    runner.runLine("tap Selectbutton");
    runner.runLine("tap YesButton");
    runner.runLine("wait 1.5");
    runner.runLine("print consent");
    runner.runLine("print fade");
    // Half opacity after 1.5 s fits a 3 s fade: 1.5 / 3 = 0.50.
    EXPECT_EQ(out.str(), "consent 0 0\nfade off\nconsent 1 1\nfade 0.50\n");
}

TEST_F(ScreenCommands, NetworkAndBackKeySetTheDevice) {
    EXPECT_EQ(runner.runLine("network off"), "");
    EXPECT_FALSE(s.engine.device().network);
    EXPECT_EQ(runner.runLine("network on"), "");
    EXPECT_TRUE(s.engine.device().network);
    EXPECT_NE(runner.runLine("network maybe"), "");
    EXPECT_EQ(runner.runLine("key back"), "");
    // The press lasts until the next frame has run, so it must be checked before that frame.
    EXPECT_TRUE(s.engine.device().backPressed);
    s.frames(1);
    EXPECT_FALSE(s.engine.device().backPressed);
}

}  // namespace
