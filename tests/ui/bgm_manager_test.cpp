/*
 * Exercises the room's music controls: the on and off buttons, the volume slider and the sliding
 * music window. Each test loads a small room, sets flags, runs the first frame so that the scene
 * start applies them, then taps handlers by name. The on/off choice lives in a game flag and so
 * follows saves and resets, while the volume belongs to the scene and returns to its own value at
 * each start.
 */
#include "game/sound/bgm_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "game/state/flags.h"
#include "game/state/persistence.h"
#include "platform/widgets.h"
#include "tests/ui/ui_engine.h"

namespace {

// Looks the source up on each call, because a scene load replaces it and a held reference would
// dangle.
platform::AudioSource& musicOf(UiEngine& ui) {
    return *ui.object("Music").get<platform::AudioSource>();
}

// A room opened with flags 147 and 148 already set, so no window covers the controls.
void openRoom(UiEngine& ui, bool musicOff) {
    // A failed assertion here leaves only this helper; the calling test goes on.
    ASSERT_TRUE(ui.load("uiroom"));
    ui.flags()[flag::kStoryClosed] = true;
    ui.flags()[flag::kHowToClosed] = true;
    // Set after the load but before the first frame, whose scene start reads it.
    ui.flags()[flag::kMusicOff] = musicOff;
    ui.frames(1);
}

TEST(BgmManager, SceneStartAppliesTheMusicFlag) {
    for (bool off : {false, true}) {
        SCOPED_TRACE(off ? "music off" : "music on");
        UiEngine ui;
        openRoom(ui, off);
        EXPECT_EQ(musicOf(ui).playing(), !off);
        EXPECT_EQ(ui.flags()[flag::kMusicOff], off);
        // With the music off there must be no play event at all, so starting it and stopping it at
        // once would fail too.
        EXPECT_EQ(ui.audio("play").size(), off ? 0u : 1u);
        if (!off) {
            EXPECT_EQ(ui.audio("play")[0].clip, "music.wav");
        }
    }
}

TEST(BgmManager, PlayAndStopSwitchTheMusicAndTheFlag) {
    UiEngine ui;
    openRoom(ui, false);
    ui.tap("BgmManager", "BgmStop");
    EXPECT_FALSE(musicOf(ui).playing());
    EXPECT_TRUE(ui.flags()[flag::kMusicOff]);
    ui.tap("BgmManager", "BgmPlay");
    EXPECT_TRUE(musicOf(ui).playing());
    EXPECT_FALSE(ui.flags()[flag::kMusicOff]);
    // Only BgmStop may stop the source; turning the music on again adds no second stop.
    EXPECT_EQ(ui.audio("stop").size(), 1u);
}

TEST(BgmManager, SliderShowsTheScenesVolumeAndSetsItAtOnce) {
    UiEngine ui;
    openRoom(ui, false);
    auto& slider = *ui.object("Canvas/BgmWindow/Volume").get<platform::Slider>();
    EXPECT_FLOAT_EQ(slider.value, 0.8f);
    ui.engine.dispatch([&] { slider.setValue(0.3f); });  // notifies click_slider
    EXPECT_FLOAT_EQ(musicOf(ui).volume, 0.3f);
    ASSERT_FALSE(ui.audio("volume").empty());
    EXPECT_FLOAT_EQ(ui.audio("volume").back().volume, 0.3f);

    BgmManager::Instance()->SetVolume(0.6f);
    EXPECT_FLOAT_EQ(musicOf(ui).volume, 0.6f);
    // Volumes outside 0..1 are held at the ends by the source.
    BgmManager::Instance()->SetVolume(2);
    EXPECT_FLOAT_EQ(musicOf(ui).volume, 1);

    // The volume is not kept: the next start shows the scene's own again.
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    EXPECT_FLOAT_EQ(musicOf(ui).volume, 0.8f);
    // Fetched anew, since `slider` belongs to the scene that was just replaced.
    EXPECT_FLOAT_EQ(ui.object("Canvas/BgmWindow/Volume").get<platform::Slider>()->value, 0.8f);
}

TEST(BgmManager, MusicWindowSlidesOverOneSecondEachWay) {
    UiEngine ui;
    openRoom(ui, false);
    ui.tap("BgmManager", "OpenBgmWindow");
    // One second is 60 frames, so after 59 the window must still be short of its place and the
    // next frame must bring it there exactly.
    ui.frames(59);
    EXPECT_LT(ui.pos("BgmWindow").x, 0);
    ui.frames(1);
    EXPECT_EQ(ui.pos("BgmWindow"), (platform::Vec2{0, 0}));
    ui.tap("BgmManager", "CloseBgmWindow");
    ui.frames(59);
    EXPECT_GT(ui.pos("BgmWindow").x, -4500);
    ui.frames(1);
    EXPECT_EQ(ui.pos("BgmWindow"), (platform::Vec2{-4500, 0}));
    // One window sound for each direction.
    EXPECT_EQ(AudioManager::journal(), (std::vector<int>{35, 35}));
}

// The on/off choice is a game flag: a save keeps it for a later run's load, a new game
// forgets it.
TEST(BgmManager, MusicOffFollowsTheSaveIntoALoadButNotIntoANewGame) {
    // The process id keeps test processes that run side by side out of each other's files.
    auto dir =
        std::filesystem::temp_directory_path() / ("escape-bgm-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto storeIn = [&] {
        return std::make_unique<engine::SqliteStore>(dir / "save.db", [](auto&) {});
    };
    {
        // This first run ends with the block, so its store is closed before the second one opens
        // the same file.
        UiEngine ui(storeIn());
        openRoom(ui, false);
        ui.tap("BgmManager", "BgmStop");
        ui.tap("MovesWindow", "Save");
    }
    UiEngine ui(storeIn());
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    EXPECT_TRUE(musicOf(ui).playing());  // a fresh run starts with every flag false

    ui.flags().assign(FlagManager::kCount, false);
    loadGameFlags();
    // The load only changes flags; the music follows when a scene starts, so the room is opened
    // again.
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    EXPECT_FALSE(musicOf(ui).playing());
    EXPECT_TRUE(ui.flags()[flag::kMusicOff]);

    // Clears the loaded choice in memory, so the next scene start plays again.
    FlagManager::Instance()->ResetFlags();
    ASSERT_TRUE(ui.load("uiroom"));
    ui.frames(1);
    EXPECT_TRUE(musicOf(ui).playing());
    std::filesystem::remove_all(dir);
}

}  // namespace
