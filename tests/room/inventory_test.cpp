// The inventory bar: slot selection and its frames, slot icons, variant overlays, the room
// pictures of changed spots and the pump switch.
#include <gtest/gtest.h>

#include "game/inventory/flag_picture.h"
#include "tests/room/room_harness.h"

namespace {

// The number is zero-padded to two digits, so slot 3 gives "ITEM03waku" and slot 10 gives
// "ITEM10waku". Both are ten characters, which the 16-byte buffer holds together with the closing
// null.
std::string slot(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "ITEM%02dwaku", n);
    return name;
}
// Unlike slot(), the number is not padded: the frame of slot 4 is "Waku4".
std::string waku(int n) {
    return "Waku" + std::to_string(n);
}

// Selected flags 11..20 and frames 1..10 as two strings of ten digits, for short checks.
std::string selection(RoomHarness& room) {
    std::string s;
    // Character n - 1 stands for flag 10 + n, so flag 14 alone gives "0001000000".
    for (int n = 1; n <= 10; n++) s += room.flags()[10 + n] ? '1' : '0';
    return s;
}
// Reads the frame objects' own visibility and not the flags, so a test can see a frame and its
// selected flag disagree.
std::string frames(RoomHarness& room) {
    std::string s;
    for (int n = 1; n <= 10; n++) s += room.shown(waku(n)) ? '1' : '0';
    return s;
}

// One tap on a slot, with the state before it and the state expected after it. Frames and flags
// are given separately, so a case may start with the two out of step.
struct SlotCase {
    const char* what;
    std::vector<int> given;        // flags true before
    std::vector<int> shownFrames;  // frames shown before (the scene starts with all hidden)
    int slot;
    const char* selectedAfter;  // flags 11..20
    const char* framesAfter;    // Waku1..Waku10
};

class SlotTap : public testing::TestWithParam<SlotCase> {};

// No frame is run between the tap and the checks, so the handler itself must change both the flags
// and the frames. With 4 and 14 set and frames 4 and 2 shown, a tap on slot 4 clears 14 and hides
// Waku4 but leaves Waku2. With 3, 7 and 17 set, a tap on slot 3 clears 17, sets 13 and moves the
// frame from 7 to 3.
TEST_P(SlotTap, SelectsOrDeselectsOnlyAHeldItem) {
    const SlotCase& c = GetParam();
    RoomHarness room;
    room.setFlags(c.given);
    // Setting a selected flag directly does not go through the tap handler, so the frames a case
    // starts with are shown by hand.
    for (int n : c.shownFrames) room.object(waku(n)).setShown(true);
    room.call("ItemWaku", slot(c.slot));
    EXPECT_EQ(selection(room), c.selectedAfter);
    EXPECT_EQ(frames(room), c.framesAfter);
}

// clang-format off
const SlotCase kSlotCases[] = {
    {"not taken", {}, {}, 4, "0000000000", "0000000000"},
    {"taken", {4}, {}, 4, "0001000000", "0001000000"},
    {"used up", {4, 24}, {}, 4, "0000000000", "0000000000"},
    {"used up, still selected", {4, 24, 14}, {4}, 4, "0001000000", "0001000000"},
    {"selected: deselects, only its own frame goes", {4, 14}, {4, 2}, 4,
     "0000000000", "0100000000"},
    {"item 7 selected, tap on item 3", {3, 7, 17}, {7}, 3, "0010000000", "0010000000"},
    {"clears every other selected flag, also of items not taken", {3, 11, 15, 19, 20},
     {1, 5, 9, 10}, 3, "0010000000", "0010000000"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Inventory, SlotTap, testing::ValuesIn(kSlotCases));

TEST(Inventory, ARestoredSelectionIsFramedAtStartAndTheFirstTapPutsItAway) {
    RoomHarness room;
    // These flags are set after the constructor has already started the scene once, so only the
    // second load lets the components start with them.
    room.setFlags({4, 14, 7, 27, 17});  // item 7 used up with its selected flag left true
    room.load("roomlogic");  // the flags live on; the frames come back shown from the scene
    // Frame 7 stays hidden although flag 17 is true, because flag 27 marks the item as used up.
    // The start leaves flag 17 itself alone, as the next check shows.
    EXPECT_EQ(frames(room), "0001000000");
    EXPECT_EQ(selection(room), "0001001000");

    room.call("ItemWaku", slot(4));  // still selected: the first tap deselects
    EXPECT_EQ(selection(room), "0000001000");
    EXPECT_EQ(frames(room), "0000000000");
    // Selecting again also clears the leftover flag 17, which the deselecting tap before it had
    // left set.
    room.call("ItemWaku", slot(4));
    EXPECT_EQ(selection(room), "0001000000");
    EXPECT_EQ(frames(room), "0001000000");
}

TEST(Inventory, SlotIconsFollowTakenAndUsedUpEveryFrame) {
    RoomHarness room;
    for (int n = 1; n <= 10; n++) EXPECT_FALSE(room.shown("Item" + std::to_string(n)));

    room.setFlags({5, 87});
    room.frame();
    EXPECT_TRUE(room.shown("Item5"));
    // setFlags only turns flags on, so 5 is still set here and the used-up flag 25 alone hides the
    // icon.
    room.setFlags({25});
    room.frame();
    EXPECT_FALSE(room.shown("Item5"));
    room.setFlags({88});
    // With 25 cleared and 5 still set the icon comes back: its visibility is worked out anew from
    // the flags and is not a one-way change.
    room.flags()[25] = false;
    room.frame();
    EXPECT_TRUE(room.shown("Item5"));
    // Flags 87 and 88 are now both set, which hides the overlay of the first variant while the
    // icon under it is shown.
    EXPECT_FALSE(room.shown("Icon5_1"));
}

// Each slot's icon and frame belong to its own item: wiring slot n to another item's flags
// or pictures shows here.
TEST(Inventory, EachSlotIconFollowsItsOwnItemsFlags) {
    // Each pass builds a new room, because the check expects the icon of item n and no other.
    for (int n = 1; n <= 10; n++) {
        RoomHarness room;
        room.setFlags({n});
        room.frame();
        for (int m = 1; m <= 10; m++)
            EXPECT_EQ(room.shown("Item" + std::to_string(m)), m == n) << "taken " << n;
        // The taken flag n stays set, so the icon can only disappear through its own used-up flag
        // 20 + n.
        room.setFlags({20 + n});
        room.frame();
        EXPECT_FALSE(room.shown("Item" + std::to_string(n))) << "used up " << n;
    }
}

TEST(Inventory, EachSlotSelectsItsOwnItemAndShowsItsOwnFrame) {
    for (int n = 1; n <= 10; n++) {
        RoomHarness room;
        // All ten items are held, so a slot wired to the wrong item would select that item and
        // show up in the strings, instead of just refusing the tap.
        for (int m = 1; m <= 10; m++) room.setFlags({m});
        room.call("ItemWaku", slot(n));
        std::string only(10, '0');
        only[n - 1] = '1';
        EXPECT_EQ(selection(room), only) << slot(n);
        EXPECT_EQ(frames(room), only) << slot(n);
    }
}

struct OverlayCase {
    std::vector<int> given;
    std::vector<std::string> hidden;  // every other overlay stays shown
};

class Overlays : public testing::TestWithParam<OverlayCase> {};

// Item 8 has no entry; items 1, 2 and 3 have two overlays and the others one.
const char* const kOverlayNames[] = {"Icon1_1", "Icon1_2", "Icon2_1", "Icon2_2",
                                     "Icon3_1", "Icon3_2", "Icon4_1", "Icon5_1",
                                     "Icon6_1", "Icon7_1", "Icon9_1", "Icon10_1"};

// An overlay goes when its variant's flag and those up to the next variant are set. 78 with 79
// hides Icon1_1, while 78 with 80 hides nothing because 79 is missing. Flag numbers do not give
// the order: for item 3 it is 83, 107, 84, so 83 with 84 hides nothing.
TEST_P(Overlays, HideOnceTheVariantsUpToTheNextAreAllSet) {
    const OverlayCase& c = GetParam();
    RoomHarness room;
    room.setFlags(c.given);
    room.frame();
    for (const char* name : kOverlayNames) {
        bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
        EXPECT_EQ(room.shown(name), !hidden) << name;
    }
}

// clang-format off
const OverlayCase kOverlayCases[] = {
    {{}, {}},
    {{78}, {}},
    {{78, 79}, {"Icon1_1"}},
    {{78, 79, 80}, {"Icon1_1", "Icon1_2"}},
    {{78, 80}, {}},
    {{81, 82}, {"Icon2_1"}},
    {{81, 82, 106}, {"Icon2_1", "Icon2_2"}},
    {{83, 84}, {}},
    {{83, 107}, {"Icon3_1"}},
    {{83, 107, 84}, {"Icon3_1", "Icon3_2"}},
    {{85, 86}, {"Icon4_1"}},
    {{86}, {}},
    {{87, 88}, {"Icon5_1"}},
    {{89, 90}, {"Icon6_1"}},
    {{91, 104}, {"Icon7_1"}},
    {{92, 93, 105}, {"Icon9_1"}},
    {{94, 95}, {"Icon10_1"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Inventory, Overlays, testing::ValuesIn(kOverlayCases));

// Hiding is one-way for these pictures: clearing the flags and running another frame must not
// bring them back. Slot icons and FlagPicture objects differ, as they follow their flags in both
// directions.
TEST(Inventory, AHiddenOverlayOrRoomPictureStaysHiddenForTheRestOfTheScene) {
    RoomHarness room;
    room.setFlags({78, 79, 108, 119});
    room.frame();
    std::fill(room.flags().begin(), room.flags().end(), false);
    room.frame();
    EXPECT_FALSE(room.shown("Icon1_1"));
    EXPECT_FALSE(room.shown("Kesi1"));
    EXPECT_FALSE(room.shown("Kesi3"));
    EXPECT_FALSE(room.shown("Kesi4"));
}

struct ChangedSpotCase {
    int flag;
    std::vector<std::string> hidden;
};

class ChangedSpots : public testing::TestWithParam<ChangedSpotCase> {};

// Sets one flag at a time and checks all four pictures, so a picture wired to another spot's flag
// fails. Flag 119 hides two of them, and 114 hides none.
TEST_P(ChangedSpots, HideTheirPicturesOnly) {
    const ChangedSpotCase& c = GetParam();
    RoomHarness room;
    room.setFlags({c.flag});
    room.frame();
    for (const char* name : {"Kesi1", "Kesi2", "Kesi3", "Kesi4"}) {
        bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
        EXPECT_EQ(room.shown(name), !hidden) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Inventory, ChangedSpots,
                         testing::Values(ChangedSpotCase{108, {"Kesi1"}},
                                         ChangedSpotCase{118, {"Kesi2"}},
                                         ChangedSpotCase{119, {"Kesi3", "Kesi4"}},
                                         ChangedSpotCase{114, {}}));

TEST(PumpSwitch, ANewGameStartsOnBall2AndEachTapFlipsItWithItsSound) {
    RoomHarness room;
    // The constructor's load has already flipped flag 122. Without this clearing, the load below
    // would start from that flipped value and turn the switch the other way.
    std::fill(room.flags().begin(), room.flags().end(), false);  // a new game
    EXPECT_EQ(room.load("roomlogic"), std::vector<int>{});       // the start-up flip is silent
    EXPECT_TRUE(room.flags()[122]);
    EXPECT_FALSE(room.shown("Kesi5"));

    room.call("ImageDel", "Del4");
    EXPECT_FALSE(room.flags()[122]);
    EXPECT_TRUE(room.shown("Kesi5"));
    // sounds() empties the journal, so the same check after the second tap sees that tap's sound
    // alone.
    EXPECT_EQ(room.sounds(), std::vector<int>{30});

    room.call("ImageDel", "Del4");
    EXPECT_TRUE(room.flags()[122]);
    EXPECT_FALSE(room.shown("Kesi5"));
    EXPECT_EQ(room.sounds(), std::vector<int>{30});
}

// The start flips whatever value it finds. A restored true becomes false and Kesi5 is shown; a
// restored false becomes true and Kesi5 is hidden.
TEST(PumpSwitch, EveryRoomStartFlipsTheRestoredPosition) {
    for (bool restored : {true, false}) {
        RoomHarness room;
        room.flags()[122] = restored;
        EXPECT_EQ(room.load("roomlogic"), std::vector<int>{});
        EXPECT_EQ(room.flags()[122], !restored);
        EXPECT_EQ(room.shown("Kesi5"), restored);
    }
}

}  // namespace

namespace {

// The fixture's pictures that follow flags: BarrelThawed while 110, OrbAmongPots while 94 is
// clear, KeyInCupboardLock while 115 and not 85.
struct FollowCase {
    std::vector<int> given;
    bool barrelThawed, orbAmongPots, keyInLock;
};

class FlagPictures : public testing::TestWithParam<FollowCase> {};

// An empty flag list still shows OrbAmongPots, since that picture waits for a clear flag. With 115
// and 85 both set, 85 wins and the key is hidden.
TEST_P(FlagPictures, ShowExactlyWhatTheFlagsSayAfterOneFrame) {
    const FollowCase& c = GetParam();
    RoomHarness room;
    std::fill(room.flags().begin(), room.flags().end(), false);
    room.setFlags(c.given);
    room.frame();
    EXPECT_EQ(room.shown("BarrelThawed"), c.barrelThawed);
    EXPECT_EQ(room.shown("OrbAmongPots"), c.orbAmongPots);
    EXPECT_EQ(room.shown("KeyInCupboardLock"), c.keyInLock);
}

INSTANTIATE_TEST_SUITE_P(Inventory, FlagPictures,
                         testing::Values(FollowCase{{}, false, true, false},
                                         FollowCase{{110, 94}, true, false, false},
                                         FollowCase{{115}, false, true, true},
                                         FollowCase{{115, 85}, false, true, false},
                                         FollowCase{{85}, false, true, false}));

TEST(FlagPictures, FollowTheFlagsBackWhenANewGameClearsThem) {
    RoomHarness room;
    room.setFlags({110, 115});
    room.frame();
    // Without this guard the checks below would also pass for a picture that had never been shown.
    ASSERT_TRUE(room.shown("BarrelThawed"));
    std::fill(room.flags().begin(), room.flags().end(), false);
    room.frame();
    EXPECT_FALSE(room.shown("BarrelThawed"));
    EXPECT_FALSE(room.shown("KeyInCupboardLock"));
}

TEST(FlagPictures, ContentNamingNoFlagOrAFlagOutOfRangeIsRefusedByField) {
    RoomHarness room;  // registers the game's kinds
    const platform::KindInfo* kind = platform::Registry::instance().find("FlagPicture");
    ASSERT_NE(kind, nullptr);
    struct Bad {
        std::vector<int> set, clear;
        const char* field;
    };
    // 256 is one past the last flag, 255. The third case has a valid first list, so the check has
    // to go on to the second list to find -1.
    for (const Bad& bad : {Bad{{}, {}, "shownWhileSet"}, Bad{{256}, {}, "shownWhileSet"},
                           Bad{{110}, {-1}, "shownWhileClear"}}) {
        auto picture = kind->make();
        // The cast is valid because the object was made by the kind found under the name
        // "FlagPicture".
        auto& p = static_cast<FlagPicture&>(*picture);
        p.shownWhileSet = bad.set;
        p.shownWhileClear = bad.clear;
        std::string problem = kind->check(*picture);
        // rfind from position 0 matches only at the start, so the message must begin with the
        // field's name.
        EXPECT_EQ(problem.rfind(bad.field, 0), 0u) << problem;
    }
    auto good = kind->make();
    // One list may stay empty as long as the other names a flag; an empty problem text means the
    // content is accepted.
    static_cast<FlagPicture&>(*good).shownWhileClear = {94};
    EXPECT_EQ(kind->check(*good), "");
}

}  // namespace
