/*
 * Runs the two ending scenes and checks their music, timed covers, links, network notice and ways
 * back to the title. Tests enter an ending through the title scene, because the flag, fade and
 * audio services they use must already be running. From there, calls go through dispatch and time
 * is advanced by hand, so what should happen at a given second is checked just before and just
 * after it.
 */
#include "game/screens/ending_screen.h"

#include <gtest/gtest.h>

#include "game/screens/fade_manager.h"
#include "game/screens/scene_helpers.h"
#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "tests/screens/screen_engine.h"

namespace {

// The game's endings, entered as the room leaves them: with the services already running.
class EndingTest : public ::testing::Test {
  protected:
    ScreenEngine s{GAME_CONTENT_DIR};

    // The order matters: the title brings up the FlagManager, the music flag is set on it, and
    // only then is the ending loaded, so the ending finds the flag in place when it starts.
    void enter(const std::string& ending, bool musicOff = false) {
        s.load("titel");
        s.frames(1);
        FlagManager::Instance()->flags[flag::kMusicOff] = musicOff;
        s.load(ending);
        s.frames(1);
    }
    bool musicPlayed() {
        for (const auto& e : s.backend.recordingAudio().events())
            if (e.what == "play" && e.clip == "music/ending.ogg") return true;
        return false;
    }
};

TEST_F(EndingTest, MusicPlaysUnlessSwitchedOff) {
    for (const char* ending : {"ending1", "ending2"}) {
        enter(ending, false);
        EXPECT_TRUE(musicPlayed()) << ending;
    }
}

TEST_F(EndingTest, SilentWhenMusicIsOff) {
    enter("ending1", true);
    EXPECT_FALSE(musicPlayed());
}

TEST_F(EndingTest, CoversLiftAfterFourAndSixSeconds) {
    enter("ending2");
    // The steps add up to 3.9, 4.1 and 6.1 seconds, either side of the first lift and just past
    // the second. A lifted cover is no longer found at all, rather than merely hidden.
    s.seconds(3.9f);
    EXPECT_NE(s.engine.findObject("TitleCover"), nullptr);
    s.seconds(0.2f);
    EXPECT_EQ(s.engine.findObject("TitleCover"), nullptr);
    EXPECT_NE(s.engine.findObject("Cover1"), nullptr);
    s.seconds(2);
    EXPECT_EQ(s.engine.findObject("Cover1"), nullptr);
}

TEST_F(EndingTest, LinksOpenTheirSettings) {
    enter("ending1");
    MoveEnd* end = s.find<MoveEnd>();
    s.engine.dispatch([&] {
        end->OnFollow();
        end->OnReview();
        end->AppGame();
    });
    const auto& opened = s.backend.openedUrls();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0], s.engine.content().setting("link.twitter"));
    EXPECT_EQ(opened[1], s.engine.content().setting("link.storePage"));
    EXPECT_EQ(opened[2], s.engine.content().setting("link.developerPage"));
    // Without this, a setting missing from the content could match an equally empty opened link.
    for (const auto& url : opened) EXPECT_FALSE(url.empty());
}

TEST_F(EndingTest, NetworkNoticeFollowsTheNetwork) {
    enter("ending1");
    s.engine.device().network = false;
    // A frame has to run after the network changes before the window and the flag follow it.
    s.frames(1);
    EXPECT_TRUE(s.engine.findObject("Canvas/NetworkWindow")->shown());
    EXPECT_TRUE(FlagManager::Instance()->flags[flag::kNoNetwork]);
    s.engine.device().network = true;
    s.frames(1);
    EXPECT_FALSE(s.engine.findObject("Canvas/NetworkWindow")->shown());
    EXPECT_FALSE(FlagManager::Instance()->flags[flag::kNoNetwork]);
}

// The title button keeps the finished game's flags for a continue.
TEST_F(EndingTest, BackToTheTitleKeepsTheFlags) {
    enter("ending1");
    FlagManager::Instance()->flags[80] = true;
    s.engine.dispatch([&] { s.find<MoveEnd>()->OnTitle(); });
    s.seconds(3.05f);
    EXPECT_EQ(s.engine.sceneName(), "titel");
    EXPECT_TRUE(FlagManager::Instance()->flags[80]);
}

// A second tap during the fade starts no second transition: the title is loaded once.
TEST_F(EndingTest, TheTitleButtonFadesOnceHoweverOftenItIsTapped) {
    enter("ending1");
    s.engine.dispatch([&] { s.find<MoveEnd>()->OnTitle(); });
    s.seconds(0.5f);
    s.engine.dispatch([&] { s.find<MoveEnd>()->OnTitle(); });
    // 0.5 + 2.55 puts this 3.05 seconds after the first tap, when the title must be up. A fade
    // begun by the second tap would load it about half a second later, within the next second's
    // wait.
    s.seconds(2.55f);
    ASSERT_EQ(s.engine.sceneName(), "titel");
    platform::Object* logo = s.engine.findObject("Canvas/Logo");
    logo->setShown(false);  // a mark that a second load of the title would undo
    s.seconds(1);
    EXPECT_FALSE(s.engine.findObject("Canvas/Logo")->shown());
    // Now 6.55 seconds after the first tap, long enough for the brightening to be over as well.
    s.seconds(2.5f);
    EXPECT_FALSE(FadeManager::Instance()->fading());
}

TEST_F(EndingTest, SceneNextFadesOnceAndGoes) {
    enter("ending2");
    Seane_move* move = s.find<Seane_move>();
    ASSERT_EQ(move->nextScene, "titel");
    s.engine.dispatch([&] { move->SceneNext(); });
    // The component is gone as soon as the fade starts, so a second call cannot be made through
    // it; the move pointer must not be used from here on.
    EXPECT_EQ(s.find<Seane_move>(), nullptr);
    EXPECT_TRUE(FadeManager::Instance()->fading());
    // The scene must change between 1.45 and 1.55 seconds after the call.
    s.seconds(1.45f);
    EXPECT_EQ(s.engine.sceneName(), "ending2");
    s.seconds(0.1f);
    EXPECT_EQ(s.engine.sceneName(), "titel");
}

TEST_F(EndingTest, FlagResetClearsTheGameButNotTheConsent) {
    enter("ending2");
    FlagManager::Instance()->flags[116] = true;
    GdManager::Instance()->flags[1] = true;
    s.engine.dispatch([&] { s.find<Seane_move>()->FlagReset(); });
    // Comparing whole vectors checks the size as well: a reset must leave 256 flags, none of them
    // set.
    EXPECT_EQ(FlagManager::Instance()->flags, std::vector<bool>(256, false));
    EXPECT_TRUE(GdManager::Instance()->flags[1]);
}

TEST_F(EndingTest, BellPlaysItsSoundEffect) {
    enter("ending1");
    // The journal is static and may hold earlier sounds; once cleared, the comparison below proves
    // that the bell adds exactly one entry.
    AudioManager::journal().clear();
    s.engine.dispatch([&] { s.find<Se_go>()->Sego(); });
    EXPECT_EQ(AudioManager::journal(), std::vector<int>{s.find<Se_go>()->noSE});
}

}  // namespace
