/*
 * Checks that PlaySE turns a number into a clip, starts it as a one-shot and notes it in a
 * journal, and that a number it cannot play leaves only an error line. The tests load a small
 * scene into a UiEngine, call the service directly and then read the recorded audio events, the
 * journal or the error log. The last test covers the lookup through Instance() when one scene
 * replaces another.
 */
#include <gtest/gtest.h>

#include "tests/ui/ui_engine.h"

namespace {

std::vector<std::string> clipsOf(const std::vector<headless::RecordingAudio::Event>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.clip);
    return out;
}

TEST(AudioManager, PlaysTheNumberedClipAsOneShotsThatMix) {
    UiEngine ui;
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    // Taken after the first frame, so stops recorded while the room starts are not counted against
    // PlaySE.
    int stopsBefore = static_cast<int>(ui.audio("stop").size());
    AudioManager* audio = AudioManager::Instance();
    audio->PlaySE(5);
    audio->PlaySE(9);
    audio->PlaySE(5);
    EXPECT_EQ(clipsOf(ui.audio("oneshot")),
              (std::vector<std::string>{"se05.wav", "se09.wav", "se05.wav"}));
    EXPECT_EQ(static_cast<int>(ui.audio("stop").size()), stopsBefore);  // nothing cut off
    EXPECT_EQ(AudioManager::journal(), (std::vector<int>{5, 9, 5}));
}

TEST(AudioManager, SilentForEveryNumberWhileSeIsOff) {
    UiEngine ui;
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    AudioManager::Instance()->se = false;
    // The range includes -1, which is reported as unplayable while se is on; with se off it must
    // not be logged either.
    for (int n = -1; n <= 36; n++) AudioManager::Instance()->PlaySE(n);
    EXPECT_TRUE(ui.audio("oneshot").empty());
    EXPECT_TRUE(AudioManager::journal().empty());
    EXPECT_EQ(ui.errorsWith("AudioManager"), 0);
}

// Numbers the clip list cannot play: nothing plays, and each is reported once however
// often it is asked for.
TEST(AudioManager, UnplayableNumbersPlayNothingAndAreReportedOnce) {
    struct Case {
        const char* object;
        int number;
        const char* logged;
    };
    const Case cases[] = {
        {"Sounds", -1, "no clip for sound -1"},
        {"Sounds", 3, "no clip for sound 3"},  // one past the list
        {"Sounds", 1000, "no clip for sound 1000"},
        {"Sounds", 1, "no clip for sound 1"},  // an empty slot of the list
        {"Mute", 0, "SeSource carries no AudioSource (sound 0)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + std::to_string(c.number));
        // A new engine for each case keeps the sounds and reports of an earlier case out of this
        // one's counts.
        UiEngine ui;
        ASSERT_TRUE(ui.load("uisounds"));
        auto* audio = ui.object(c.object).get<AudioManager>();
        audio->PlaySE(c.number);
        audio->PlaySE(c.number);
        EXPECT_TRUE(ui.audio("oneshot").empty());
        EXPECT_EQ(ui.errorsWith(c.logged), 1);
    }
}

TEST(AudioManager, PlaysBesideAGapInTheList) {
    UiEngine ui;
    ASSERT_TRUE(ui.load("uisounds"));
    auto* audio = ui.object("Sounds").get<AudioManager>();
    audio->PlaySE(1);
    audio->PlaySE(2);
    auto played = ui.audio("oneshot");
    ASSERT_EQ(played.size(), 1u);
    // Slot 1 is empty, yet number 2 still gives se02.wav: a gap does not shift the clips after it.
    EXPECT_EQ(played[0].clip, "se02.wav");
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);  // at the source's volume
}

TEST(AudioManager, InstanceAfterASceneLoadIsTheNewScenesService) {
    UiEngine ui;
    ASSERT_TRUE(ui.load("uiroom"));
    AudioManager* first = AudioManager::Instance();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(ui.load("uisounds"));
    AudioManager* second = AudioManager::Instance();
    ASSERT_NE(second, nullptr);
    // Compares addresses only; first may already be gone and must not be dereferenced.
    EXPECT_NE(second, first);
    EXPECT_FALSE(second->object().destroyed());
}

}  // namespace
