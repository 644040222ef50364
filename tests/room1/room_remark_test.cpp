// The room's remark in the game's own room scene: a tap that changes nothing answers with a
// line and the soft failure sound for about two seconds, drawn over the view and never over
// the inventory bar; a tap that does something says nothing; an item that changes by itself
// says so. Taps go through hit-testing, as a finger's would.
#include "game/ui/room_remark.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sound/audio_manager.h"
#include "game/state/flag_manager.h"
#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

constexpr int kStoryClosedFlag = 147;
constexpr int kHowToClosedFlag = 148;
constexpr float kLoadingCoverSeconds = 1.6f;
constexpr int kSoftFailureSound = 12;

// The room as a returning player opens it, holding what the flags `held` say.
struct RoomWithRemark {
    explicit RoomWithRemark(const std::vector<int>& held = {}) {
        s.load("room1");
        flags()[kStoryClosedFlag] = true;
        flags()[kHowToClosedFlag] = true;
        for (int flag : held) flags()[flag] = true;
        s.load("room1");
        s.seconds(kLoadingCoverSeconds);
    }

    std::vector<bool>& flags() { return FlagManager::Instance()->flags; }
    platform::Object& object(const std::string& path) {
        platform::Object* o = s.engine.findObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    void show(int view) {
        char handler[16];
        std::snprintf(handler, sizeof handler, "STAGE%02d", view);
        s.engine.callBinding({"Moves", handler});
        s.frames(1);
    }
    // A finger on the middle of what a player sees of the control.
    void tap(const std::string& path) {
        auto point = s.engine.visiblePoint(object(path));
        ASSERT_TRUE(point) << path << " cannot be seen";
        ASSERT_EQ(s.engine.tap(*point), &object(path)) << path << " does not take its tap";
    }
    void select(int item) { tap("Canvas/Bar/Slot" + std::to_string(item)); }
    std::string line() {
        const std::string* l = platform::findComponent<RoomRemark>()->showing();
        return l ? *l : "";
    }
    int failureSounds() {
        int n = 0;
        for (int played : AudioManager::journal()) n += played == kSoftFailureSound;
        return n;
    }

    ScreenEngine s{GAME_CONTENT_DIR};
};

std::string view(int n) {
    char name[64];
    std::snprintf(name, sizeof name, "Canvas/Frame/PanelRooms/View%03d/", n);
    return name;
}

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
           b.bottom() < a.top();
}

TEST(RoomRemark, APlainThingAnswersForAboutTwoSecondsOverTheViewAndNeverOverTheBar) {
    RoomWithRemark room;
    room.show(118);
    AudioManager::journal().clear();
    room.tap(view(118) + "Boiler");
    EXPECT_EQ(room.line(), "The old boiler is cold.");
    EXPECT_EQ(room.failureSounds(), 1);
    room.s.frames(1);
    platform::Object& remark = room.object("Canvas/Remark");
    ASSERT_TRUE(remark.shownInHierarchy());
    EXPECT_FALSE(overlap(remark.worldRect(), room.object("Canvas/Bar").worldRect()));
    platform::Rect frame = room.object("Canvas/Frame").worldRect();
    EXPECT_GE(remark.worldRect().bottom(), frame.bottom());
    EXPECT_LE(remark.worldRect().top(), frame.top());
    // It lets taps through to the view under it.
    EXPECT_NE(room.s.engine.hitTest(remark.worldRect().center), &remark);

    room.s.seconds(1.8f);
    EXPECT_TRUE(remark.shown());
    room.s.seconds(0.4f);
    EXPECT_FALSE(remark.shown());
    EXPECT_EQ(room.line(), "");
}

TEST(RoomRemark, UseSpotsSpeakOnlyWhenTheTapChangedNothing) {
    struct Case {
        int view;
        std::string spot;
        int item;  // selected before the tap; 0: empty hands
        std::string line;
        int failureSounds;  // none where the spot's own refusal sounded already
    };
    const std::vector<Case> cases = {
        {99, "Crack", 0, "Too dark to see inside.", 1},
        {99, "Crack", 2, "It doesn't fit.", 1},
        {72, "Lock", 3, "It doesn't fit.", 1},
        {35, "Lock", 0, "Locked. The keyhole is a star.", 0},
        // The soil looks like the place for the light: it says where the crack is.
        {97, "Soil", 3, "Only soil here, for water. The crack is in the root on the right.", 1},
        {97, "Soil", 0, "Dry soil. The dark crack is in the root on the right.", 1},
        {99, "Crack", 3, "", 0},  // the lit magnifier finds the key: something happened
        {72, "Lock", 1, "", 0},   // the brass key goes into its lock
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot + " in view " + std::to_string(c.view));
        RoomWithRemark room({2, 81, 3, 83, 107, 84, 1, 78});  // can, lit magnifier, brass key
        room.show(c.view);
        if (c.item) room.select(c.item);
        std::vector<bool> before = room.flags();
        AudioManager::journal().clear();
        room.tap(view(c.view) + c.spot);
        EXPECT_EQ(room.line(), c.line);
        EXPECT_EQ(room.failureSounds(), c.failureSounds);
        if (!c.line.empty()) {
            EXPECT_EQ(room.flags(), before) << "a remark changes no flag";
        }
    }
}

// An item spent where it was used leaves its selected flag behind (the orb in its holder, a
// key in its lock); the bar shows empty hands, so the spot answers as to empty hands.
TEST(RoomRemark, AnItemUsedUpWhileSelectedLeavesTheHandsEmpty) {
    struct Case {
        std::vector<int> held;
        int view;
        std::string spot, line;
    };
    const std::vector<Case> cases = {
        {{10, 94, 20, 30, 111}, 53, "Clasp", "The clasp is frozen solid."},  // orb in its holder
        {{1, 78, 11, 21, 115}, 99, "Crack", "Too dark to see inside."},      // brass key in a lock
        {{10, 94, 20, 111}, 53, "Clasp", "It doesn't fit."},  // the orb still in hand
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot + " in view " + std::to_string(c.view));
        RoomWithRemark room(c.held);
        room.show(c.view);
        room.tap(view(c.view) + c.spot);
        EXPECT_EQ(room.line(), c.line);
    }
}

// On the panel that the tree's fruit woke, the first star has no handler left; a press on it,
// with or without an item in hand, still answers.
TEST(RoomRemark, TheSpentStarAnswersAPressWithOrWithoutAnItem) {
    for (int item : {0, 3}) {
        SCOPED_TRACE(item);
        RoomWithRemark room({116, 117, 80, 1, 3, 83});  // both stars awake, the gold key taken
        room.show(89);
        if (item) room.select(item);
        room.tap(view(89) + "Star1");
        EXPECT_EQ(room.line(), "This star's work is done: its door stands open.");
    }
}

TEST(RoomRemark, AKeyTheLockRefusesGetsItsLineWithoutASecondSound) {
    RoomWithRemark room({1, 78});  // the brass key
    room.show(35);                 // the front door wants the gold key
    room.select(1);
    AudioManager::journal().clear();
    room.tap(view(35) + "Lock");
    EXPECT_EQ(room.line(), "It doesn't fit.");
    EXPECT_EQ(AudioManager::journal(), std::vector<int>{16});
}

TEST(RoomRemark, AnItemThatChangesByItselfSaysSoButNotWhenAGameIsLoadedChanged) {
    RoomWithRemark room({3, 83, 107});
    room.s.engine.callBinding({"Moves", "Item3get1qz"});
    room.s.frames(1);
    EXPECT_EQ(room.line(), "The lamp clips onto the magnifier.");

    RoomWithRemark loaded({3, 83, 107, 84});
    EXPECT_EQ(loaded.line(), "");
}

TEST(RoomRemark, AViewWithAThingToTakeSaysSoWhenItOpensAndLeavingItTakesTheLineAway) {
    RoomWithRemark room;
    room.show(4);
    room.tap(view(4) + "ShelfGap");
    room.s.frames(1);
    EXPECT_EQ(room.line(), "A small box sits between the books.");
    room.tap(view(11) + "Back");
    room.s.frames(1);
    EXPECT_EQ(room.line(), "");
}

// The bar only moves the selection; combining is the close-up's, and the room says so the
// first time a tap moves the selection from one item to another, not when it selects from
// empty hands.
TEST(RoomRemark, MovingTheSelectionBetweenItemsSaysOnceWhereItemsCombine) {
    const std::string combine = "To combine, tap the lens badge and use the other item there.";
    RoomWithRemark room({2, 81, 3, 83, 107, 84});  // the can and the lit magnifier
    room.show(1);
    room.select(2);
    room.s.frames(1);
    EXPECT_EQ(room.line(), "") << "selecting from empty hands";
    room.select(3);
    room.s.frames(1);
    EXPECT_EQ(room.line(), combine);
    EXPECT_TRUE(room.flags()[13]) << "the selection still moves";
    room.s.seconds(3);
    room.select(2);
    room.s.frames(1);
    EXPECT_EQ(room.line(), "") << "said once a visit";
}

// In an item's close-up, choosing the other item is how items combine: nothing to explain.
TEST(RoomRemark, MovingTheSelectionInACloseUpSaysNothing) {
    RoomWithRemark room({2, 81, 3, 83, 107, 84});
    room.show(1);
    room.select(2);
    room.tap("Canvas/Bar/Slot2/Item2/Waku2/Look2");
    room.s.frames(1);
    room.select(3);
    room.s.frames(1);
    EXPECT_EQ(room.line(), "");
    EXPECT_TRUE(room.flags()[13]) << "the selection still moves";
}

// The tree's animations end on the panel seen from afar, where a first tap only goes closer.
TEST(RoomRemark, ThePanelAStarWokeOnSaysWhereToPressIt) {
    RoomWithRemark room;
    room.show(98);
    room.s.frames(1);
    EXPECT_EQ(room.line(), "A star woke. Tap the panel, then press the star.");
    room.tap(view(98) + "Panel");
    room.s.frames(1);
    EXPECT_EQ(room.line(), "");
}

TEST(ExamineBadge, CoversAtMostAQuarterOfTheIconAndATapBesideItPutsTheItemAway) {
    RoomWithRemark room({9, 93});
    for (int item = 1; item <= 10; item++) {
        SCOPED_TRACE("item " + std::to_string(item));
        std::string slot = "Canvas/Bar/Slot" + std::to_string(item);
        std::string icon = slot + "/Item" + std::to_string(item);
        std::string badge = icon + "/Waku" + std::to_string(item) + "/Look" + std::to_string(item);
        platform::Rect b = room.object(badge).worldRect(), i = room.object(icon).worldRect();
        EXPECT_GE(std::min(b.size.x, b.size.y), 120);
        float w = std::max(0.f, std::min(b.right(), i.right()) - std::max(b.left(), i.left()));
        float h = std::max(0.f, std::min(b.top(), i.top()) - std::max(b.bottom(), i.bottom()));
        EXPECT_LE(w * h, 0.25f * i.size.x * i.size.y);
    }
    room.select(9);
    ASSERT_TRUE(room.flags()[19]);
    platform::Rect b = room.object("Canvas/Bar/Slot9/Item9/Waku9/Look9").worldRect();
    platform::Vec2 beside{b.left() - 20, b.center.y};
    platform::Vec2 closed = room.object("Canvas/Frame/PanelItems").localPosition();
    EXPECT_EQ(room.s.engine.tap(beside), &room.object("Canvas/Bar/Slot9"));
    EXPECT_FALSE(room.flags()[19]) << "the slot's second tap puts the item away";
    EXPECT_EQ(room.object("Canvas/Frame/PanelItems").localPosition().x, closed.x);
}

}  // namespace
