/*
 * Drives the title, consent and room scenes in simulated time and checks how delays, connection,
 * language and flags change what they show, play or open. The TitleTest cases start from a title
 * that has already run one frame. The other tests build their own engine, since some must change a
 * value between a load and its first frame. Results are read from scene objects or from the
 * backend's record of opened addresses and audio events.
 */
#include <gtest/gtest.h>

#include "game/screens/gdpr_system.h"
#include "game/screens/loading_pictures.h"
#include "game/screens/moves_title.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

class TitleTest : public ::testing::Test {
  protected:
    ScreenEngine s{GAME_CONTENT_DIR};
    void SetUp() override {
        s.load("titel");
        s.frames(1);
    }
    bool blinkDrawn() { return s.engine.findObject("on1")->get<platform::Image>()->drawn; }
};

TEST_F(TitleTest, LoadingCoverGoesNineSecondsAfterTheTitleOpens) {
    // The two waits bracket the nine seconds: the cover is still there after 8.9 s and gone after
    // 9.1 s.
    s.seconds(8.9f);
    EXPECT_NE(s.engine.findObject("Canvas/NowLoding1"), nullptr);
    s.seconds(0.2f);
    EXPECT_EQ(s.engine.findObject("Canvas/NowLoding1"), nullptr);
}

TEST_F(TitleTest, LoadingIconTurnsEightyDegreesASecond) {
    float before = s.engine.findObject("LoadIcon")->rotation();
    s.seconds(1.5f);
    EXPECT_NEAR(s.engine.findObject("LoadIcon")->rotation() - before, 120.0f, 0.01f);
}

TEST_F(TitleTest, OfflineLightSwitchesOncePerInterval) {
    s.engine.device().network = false;
    bool start = blinkDrawn();
    int switches = 0;
    for (int frame = 0; frame < 150; frame++) {  // 2.5 s: at once, after 1 s, after 2 s
        bool before = blinkDrawn();
        s.frames(1);
        if (blinkDrawn() != before) switches++;
    }
    EXPECT_EQ(switches, 3);
    // Three switches are an odd number, so the light must end opposite to where it began.
    EXPECT_NE(blinkDrawn(), start);
}

// The schedule stands still while online, so it catches up one switch a frame.
TEST_F(TitleTest, OfflineLightCatchesUpAfterALongOnlineTime) {
    // After five seconds online at least five switches are overdue, so each of the five frames
    // below flips the light.
    s.seconds(5);
    s.engine.device().network = false;
    int switches = 0;
    for (int frame = 0; frame < 5; frame++) {
        bool before = blinkDrawn();
        s.frames(1);
        if (blinkDrawn() != before) switches++;
    }
    EXPECT_EQ(switches, 5);
}

TEST_F(TitleTest, OnlineLightStaysAsItIs) {
    bool start = blinkDrawn();
    s.seconds(3);
    EXPECT_EQ(blinkDrawn(), start);
}

TEST(PrivacyPolicy, OpensThePageInTheDevicesLanguage) {
    struct Case {
        const char* scene;
        platform::Language language;
        const char* ending;
    };
    const Case cases[] = {
        {"titel", platform::Language::Japanese, "privacypolicy-jp"},
        {"titel", platform::Language::Korean, "privacypolicy-en"},
        {"titel", platform::Language::Other, "privacypolicy-en"},
        {"gdpr", platform::Language::Japanese, "privacypolicy-jp"},
        {"gdpr", platform::Language::Other, "privacypolicy-en"},
    };
    for (const Case& c : cases) {
        ScreenEngine s{GAME_CONTENT_DIR};
        s.load(c.scene);
        // Set after the load, so a language read while the scene loads would be the wrong one.
        s.engine.device().language = c.language;
        s.engine.dispatch([&] {
            // A scene carries one of the two components; the lookup of the other gives null and is
            // skipped, so exactly one address is opened.
            if (auto* title = s.find<MovesTitle>()) title->PrivacyPolicyPUSH();
            if (auto* consent = s.find<gdprSystem>()) consent->PrivacyPolicyPUSH();
        });
        ASSERT_EQ(s.backend.openedUrls().size(), 1u) << c.scene;
        const std::string& url = s.backend.openedUrls()[0];
        EXPECT_EQ(url.substr(url.size() - std::string(c.ending).size()), c.ending) << c.scene;
    }
}

TEST(NowLoad, HidesTheLoadingPictureOnceItsTimeHasPassed) {
    ScreenEngine s{GAME_CONTENT_DIR};
    s.load("room1");
    s.seconds(1.45f);
    EXPECT_TRUE(s.engine.findObject("NowLoading")->shown());
    s.seconds(0.1f);
    EXPECT_FALSE(s.engine.findObject("NowLoading")->shown());
}

TEST(NowLoad, WithNoDelayHidesInTheFirstFrame) {
    ScreenEngine s{GAME_CONTENT_DIR};
    s.load("room1");
    // Must come before the first frame, because the start that runs there already has to see the
    // zero.
    s.find<nowload>()->Del_time = 0;
    s.frames(1);  // start
    s.frames(1);  // first update
    EXPECT_FALSE(s.engine.findObject("NowLoading")->shown());
}

// The title plays its own music under the player's music switch, as the endings do.
TEST(TitleMusic, PlaysUnlessTheMusicIsSwitchedOff) {
    for (bool musicOff : {false, true}) {
        ScreenEngine s{GAME_CONTENT_DIR};
        s.load("titel");
        s.frames(1);
        FlagManager::Instance()->flags[flag::kMusicOff] = musicOff;
        // The first load always plays with the music on. Only this second one starts under the
        // chosen flag, so the events of both loads add up to 2, or to 1 when switched off.
        s.load("titel");
        s.frames(1);
        int played = 0;
        for (const auto& e : s.backend.recordingAudio().events())
            if (e.what == "play" && e.clip == "music/title.ogg") played++;
        EXPECT_EQ(played, musicOff ? 1 : 2) << "music off: " << musicOff;
    }
}

}  // namespace
