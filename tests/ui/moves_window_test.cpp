#include "game/ui/moves_window.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

#include "game/state/flags.h"
#include "game/state/persistence.h"
#include "tests/ui/ui_engine.h"

namespace {

using platform::Vec2;

// A store that remembers every write in order.
class RecordingStore : public platform::Store {
  public:
    std::vector<std::pair<std::string, int>>* writes;
    explicit RecordingStore(std::vector<std::pair<std::string, int>>* into) : writes(into) {}
    int getInt(const std::string&) override { return 0; }
    void setInt(const std::string& key, int value) override { writes->push_back({key, value}); }
};

// A store on storage that the test finishes copying: a save is kept or not, then its copy
// stands at `state`.
class DeferredStore : public platform::Store {
  public:
    bool keeps = true;
    platform::SaveState state = platform::SaveState::Saving;
    int getInt(const std::string&) override { return 0; }
    void setInt(const std::string&, int) override {}
    bool saveNow() override { return keeps; }
    platform::SaveState saveState() const override { return state; }
};

void openRoom(UiEngine& ui, bool storyClosed, bool howToClosed) {
    ASSERT_TRUE(ui.load("uiroom"));
    ui.flags()[flag::kStoryClosed] = storyClosed;
    ui.flags()[flag::kHowToClosed] = howToClosed;
    ui.frames(1);
}

TEST(MovesWindow, RoomStartOpensOnlyTheWindowsNotClosedBefore) {
    const Vec2 storyParked{-7500, 0}, howToParked{-3000, 0}, shown{0, 0};
    for (bool storyClosed : {false, true}) {
        for (bool howToClosed : {false, true}) {
            SCOPED_TRACE("story closed " + std::to_string(storyClosed) + ", how-to closed " +
                         std::to_string(howToClosed));
            UiEngine ui;
            openRoom(ui, storyClosed, howToClosed);
            EXPECT_EQ(ui.pos("Storywindow"), storyClosed ? storyParked : shown);  // at once
            // 1 and 59 of the 60 frames of the slide: on the way, or still parked.
            bool sliding = ui.pos("Howto").x > howToParked.x;
            ui.frames(58);
            sliding = sliding && ui.pos("Howto").x < 0;
            EXPECT_EQ(sliding, !howToClosed);
            ui.frames(1);
            EXPECT_EQ(ui.pos("Howto"), howToClosed ? howToParked : shown);
            EXPECT_TRUE(AudioManager::journal().empty());  // no window sound at room start
        }
    }
}

// The close's 0.8 s slide ends before the 1 s slide in would have: the newer slide must win.
TEST(MovesWindow, HowToClosedWhileSlidingInStaysClosed) {
    UiEngine ui;
    openRoom(ui, true, false);
    ui.frames(5);
    ui.tap("MovesWindow", "HowToCL");
    ui.frames(60);
    EXPECT_EQ(ui.pos("Howto"), (Vec2{-3000, 0}));
    ui.frames(30);
    EXPECT_EQ(ui.pos("Howto"), (Vec2{-3000, 0}));
}

TEST(MovesWindow, RoomStartHidesTheNoticesTheSceneShows) {
    UiEngine ui;
    ASSERT_TRUE(ui.load("uiroom"));
    ASSERT_TRUE(ui.object("NetworkWindow").shown());
    ASSERT_TRUE(ui.object("Seikou").shown());
    ui.frames(1);
    EXPECT_FALSE(ui.object("NetworkWindow").shown());
    EXPECT_FALSE(ui.object("Seikou").shown());
}

// Each window handler: sound 35, a slide that reaches its place after its time and not
// before, and only its own flag set.
TEST(MovesWindow, WindowHandlersSlideToTheirPlacesWithTheWindowSound) {
    struct Case {
        const char* handler;
        const char* window;
        Vec2 target;
        int frames;  // 0.8 s is 48 frames; the story moves at once
        int flagSet;
    };
    const Case cases[] = {
        {"HowToOP", "Howto", {0, 0}, 48, -1},
        {"HowToCL", "Howto", {-3000, 0}, 48, flag::kHowToClosed},
        {"MenuOP", "MenuWindow", {0, 0}, 48, -1},
        {"MenuCL", "MenuWindow", {3000, 0}, 48, -1},
        {"SNSOpen", "SNSwindow", {0, 0}, 48, -1},
        {"SNSClose", "SNSwindow", {-6000, 0}, 48, -1},
        {"HINTOpen", "HINTwindow", {0, 0}, 48, -1},
        {"HINTClose", "HINTwindow", {-9000, 0}, 48, -1},
        {"CloseStory", "Storywindow", {-7500, 0}, 0, flag::kStoryClosed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        UiEngine ui;
        openRoom(ui, false, false);
        ui.frames(60);
        // Start each window away from the target so that the slide has somewhere to go.
        Vec2 away = c.target == Vec2{0, 0} ? Vec2{-20000, 0} : Vec2{0, 0};
        ui.object(c.window).setLocalPosition(away);
        std::vector<bool> before = ui.flags();

        ui.tap("MovesWindow", c.handler);
        EXPECT_EQ(AudioManager::journal(), std::vector<int>{35});
        if (c.frames > 0) {
            EXPECT_EQ(ui.pos(c.window), away);  // the handler only starts the slide
            ui.frames(c.frames - 1);
            EXPECT_NE(ui.pos(c.window), c.target);
            ui.frames(1);
        }
        EXPECT_EQ(ui.pos(c.window), c.target);
        std::vector<bool> expected = before;
        if (c.flagSet >= 0) expected[c.flagSet] = true;
        expected[flag::kNoNetwork] = ui.flags()[flag::kNoNetwork];
        EXPECT_EQ(ui.flags(), expected);
    }
}

TEST(MovesWindow, SaveWritesEveryFlagInOrderAndNoConsentKey) {
    std::vector<std::pair<std::string, int>> writes;
    UiEngine ui(std::make_unique<RecordingStore>(&writes));
    openRoom(ui, true, true);
    ui.flags()[7] = true;
    ui.flags()[8] = false;
    ui.flags()[200] = true;  // a free flag is saved like any other
    ui.tap("MovesWindow", "Save");

    ASSERT_EQ(writes.size(), 256u);
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(writes[i].first, flagKey(i));
        EXPECT_EQ(writes[i].second, ui.flags()[i] ? 1 : 0) << writes[i].first;
    }
    EXPECT_EQ(writes[7], (std::pair<std::string, int>{"flag007", 1}));
    EXPECT_EQ(writes[8], (std::pair<std::string, int>{"flag008", 0}));
    EXPECT_EQ(writes[147], (std::pair<std::string, int>{"flag147", 1}));
    EXPECT_EQ(writes.back().first, "flag255");
    EXPECT_EQ(AudioManager::journal(), std::vector<int>{0});
    EXPECT_TRUE(ui.object("Seikou").shown());
}

// The engine commits the store when the handler returns: another reader of the save file
// sees the whole save at once, before the app ends.
TEST(MovesWindow, SaveIsInTheFileWhenTheHandlerReturns) {
    auto dir =
        std::filesystem::temp_directory_path() / ("escape-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    auto quiet = [](const std::string&) {};
    UiEngine ui(std::make_unique<engine::SqliteStore>(dir / "save.db", quiet));
    openRoom(ui, true, false);
    ui.flags()[255] = true;
    ui.tap("MovesWindow", "Save");

    engine::SqliteStore reader(dir / "save.db", quiet);
    EXPECT_EQ(reader.getInt("flag147"), 1);
    EXPECT_EQ(reader.getInt("flag148"), 0);
    EXPECT_EQ(reader.getInt("flag255"), 1);
    EXPECT_EQ(reader.getInt("gd000"), 0);
    std::filesystem::remove_all(dir);
}

// A save the store cannot keep is never reported as saved: the failure notice shows in the
// saved notice's place, the saved sound stays silent, and the game goes on from memory.
TEST(MovesWindow, SaveTheStoreCannotKeepShowsTheFailureNotice) {
    auto dir =
        std::filesystem::temp_directory_path() / ("escape-nosave-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "save.db-journal");  // no journal can be made
    std::vector<std::string> reports;
    {
        UiEngine ui(std::make_unique<engine::SqliteStore>(
            dir / "save.db", [&](const std::string& line) { reports.push_back(line); }));
        openRoom(ui, true, true);
        EXPECT_FALSE(ui.object("SaveFailed").shown()) << "hidden at room start";
        ui.flags()[7] = true;
        ui.tap("MovesWindow", "Save");
        EXPECT_FALSE(ui.object("Seikou").shown());
        EXPECT_TRUE(ui.object("SaveFailed").shown());
        EXPECT_TRUE(AudioManager::journal().empty()) << "no saved sound";
        ui.tap("MovesWindow", "MenuCL");
        EXPECT_FALSE(ui.object("SaveFailed").shown()) << "closing the menu hides it";
        ui.frames(10);
        EXPECT_TRUE(ui.flags()[7]) << "the game goes on with its flags";
        EXPECT_EQ(ui.engine.store().getInt("flag007"), 1) << "the save is kept in memory";
    }
    EXPECT_EQ(reports.size(), 1u) << "the store said once that progress cannot be kept";
    std::filesystem::remove_all(dir);
}

TEST(MovesWindow, SaveThatIsKeptShowsOnlyTheSavedNotice) {
    UiEngine ui;
    openRoom(ui, true, true);
    ui.tap("MovesWindow", "Save");
    EXPECT_TRUE(ui.object("Seikou").shown());
    EXPECT_FALSE(ui.object("SaveFailed").shown());
}

TEST(MovesWindow, ClosingTheMenuHidesTheSavedNotice) {
    UiEngine ui;
    openRoom(ui, true, true);
    ui.tap("MovesWindow", "Save");
    ui.tap("MovesWindow", "Save");
    EXPECT_TRUE(ui.object("Seikou").shown());
    ui.tap("MovesWindow", "MenuCL");
    EXPECT_FALSE(ui.object("Seikou").shown());
    EXPECT_EQ(AudioManager::journal(), (std::vector<int>{0, 0, 35}));
}

// The check runs every frame and writes flag 0 both ways, also over a value a load brought.
TEST(MovesWindow, NetworkCheckFollowsTheConnectionEveryFrame) {
    UiEngine ui;
    openRoom(ui, true, true);
    for (bool online : {false, false, true, false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        ui.flags()[flag::kNoNetwork] = online;  // the opposite of what the check will write
        ui.engine.device().network = online;
        ui.frames(1);
        EXPECT_EQ(ui.object("NetworkWindow").shown(), !online);
        EXPECT_EQ(ui.flags()[flag::kNoNetwork], !online);
    }
}

TEST(MovesWindow, LinksOpenTheAddressesOfTheSettings) {
    const std::pair<const char*, const char*> cases[] = {
        {"OnBBSgoto", "link.forum"},         {"FollowTwitter", "link.twitter"},
        {"FollowFacebook", "link.facebook"}, {"GamesApp", "link.developerPage"},
        {"HintYoutube", "link.hintVideo"},
    };
    UiEngine ui;
    openRoom(ui, true, true);
    std::vector<std::string> expected;
    for (auto [handler, key] : cases) {
        ui.tap("MovesWindow", handler);
        expected.push_back(ui.engine.content().setting(key));
        ASSERT_FALSE(expected.back().empty()) << key;
    }
    EXPECT_EQ(ui.backend.openedUrls(), expected);
    EXPECT_TRUE(AudioManager::journal().empty());  // links make no sound
}

}  // namespace

// The notice and its sound say the game is saved: storage that finishes later (a browser's)
// must report the copy done first; a copy that failed gets the failure notice instead.
TEST(MovesWindow, SaveNoticesWaitForTheStorageToFinish) {
    using platform::SaveState;
    struct Case {
        const char* name;
        bool keeps;
        SaveState atSave, later;
        bool saved;
    };
    const Case cases[] = {
        {"saved at once", true, SaveState::Saved, SaveState::Saved, true},
        {"saved later", true, SaveState::Saving, SaveState::Saved, true},
        {"not kept", false, SaveState::Saved, SaveState::Saved, false},
        {"copy failed", true, SaveState::Saving, SaveState::Failed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owned = std::make_unique<DeferredStore>();
        DeferredStore& store = *owned;
        store.keeps = c.keeps;
        store.state = c.atSave;
        UiEngine ui(std::move(owned));
        openRoom(ui, true, true);
        ui.tap("MovesWindow", "Save");
        bool waits = c.keeps && c.atSave == SaveState::Saving;
        ui.frames(3);  // still copying
        EXPECT_EQ(ui.object("Seikou").shown(), c.saved && !waits);
        EXPECT_EQ(ui.object("SaveFailed").shown(), !c.saved && !waits);
        store.state = c.later;
        ui.frames(1);
        EXPECT_EQ(ui.object("Seikou").shown(), c.saved);
        EXPECT_EQ(ui.object("SaveFailed").shown(), !c.saved);
        EXPECT_EQ(AudioManager::journal(), c.saved ? std::vector<int>{0} : std::vector<int>{});
        ui.frames(5);  // told once
        EXPECT_EQ(AudioManager::journal().size(), c.saved ? 1u : 0u);
    }
}

TEST(MovesWindow, SaveFinishingAfterTheMenuClosedShowsNoNotice) {
    auto owned = std::make_unique<DeferredStore>();
    DeferredStore& store = *owned;
    UiEngine ui(std::move(owned));
    openRoom(ui, true, true);
    ui.tap("MovesWindow", "Save");
    ui.tap("MovesWindow", "MenuCL");
    store.state = platform::SaveState::Saved;
    ui.frames(2);
    EXPECT_FALSE(ui.object("Seikou").shown());
    EXPECT_FALSE(ui.object("SaveFailed").shown());
    EXPECT_EQ(AudioManager::journal(), std::vector<int>{35});
}
