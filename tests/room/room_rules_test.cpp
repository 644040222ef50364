// The navigation rules, pick-ups and uses of the room controller, each checked against the
// flags it reads: which view and close-up it shows, the sounds in order, the flags it writes.
#include <gtest/gtest.h>

#include <set>

#include "tests/room/room_harness.h"

namespace {

// Panels start away from every view, so "stays" is told apart from any move.
const platform::Vec2 kRoomsBefore{7, 70};
// Views and close-up cells stand at y = 0, so the heights 70 and 90 cannot be mistaken for one.
// The two starting points also differ from each other, which tells the panels apart in a failure.
const platform::Vec2 kItemsBefore{9, 90};

// One tap in one state, with everything it may change. An empty sounds, set or cleared list is a
// claim too: the tap must play or write nothing there.
struct RuleCase {
    const char* handler;
    std::vector<int> given;  // flags true before the tap; all others false
    int view;                // room view shown; 0: PanelRooms stays
    const char* cell;        // close-up shown; "": PanelItems stays
    std::vector<int> sounds;
    std::vector<int> set;      // flags the tap turns true
    std::vector<int> cleared;  // flags the tap turns false
};

// Names a failing case by its handler and starting flags, such as "Item1use4qz with 115 85", which
// is enough to find its row.
std::ostream& operator<<(std::ostream& os, const RuleCase& c) {
    os << c.handler << " with";
    for (int f : c.given) os << " " << f;
    return os;
}

class RoomRule : public testing::TestWithParam<RuleCase> {};

TEST_P(RoomRule, ShowsPlaysAndWritesWhatItsRowSays) {
    const RuleCase& c = GetParam();
    RoomHarness room;
    // A reference to the live flags, so the final loop reads them as the tap left them.
    std::vector<bool>& flags = room.flags();
    // Starting the scene has already flipped the pump switch's flag 122. Clearing everything makes
    // the starting state exactly the case's given list.
    std::fill(flags.begin(), flags.end(), false);
    room.setFlags(c.given);
    // A copy taken before the tap. The set flags are applied first and the cleared ones second, so
    // a flag listed in both would be expected false.
    std::vector<bool> expected = flags;
    for (int f : c.set) expected[f] = true;
    for (int f : c.cleared) expected[f] = false;
    // The panels are moved after the scene has loaded and right before the tap, so a position that
    // differs afterwards comes from the handler.
    room.place("PanelRooms", kRoomsBefore);
    room.place("PanelItems", kItemsBefore);

    // No frame follows, so a rule has to move the panels, play its sounds and write its flags
    // within the call.
    room.moves(c.handler);

    // View numbers start at 1, which leaves 0 free to mean that the panel stays. View 6 is
    // expected at x = -1500 * 5 = -7500.
    EXPECT_EQ(room.pos("PanelRooms"), c.view ? roomAt(c.view) : kRoomsBefore);
    // Tests the first character of the name, so "" means that the panel stays. ITEM1_2 is the
    // second cell in the strip and is expected at x = 1500.
    EXPECT_EQ(room.pos("PanelItems"), *c.cell ? cellAt(c.cell) : kItemsBefore);
    EXPECT_EQ(room.sounds(), c.sounds);
    // Compares the whole store and not just the listed flags, so a rule that writes one flag too
    // many fails as well.
    for (int f = 0; f < FlagManager::kCount; f++) EXPECT_EQ(flags[f], expected[f]) << "flag " << f;
}

// clang-format off
const RuleCase kNavigation[] = {
    {"Idou1qz", {}, 0, "ITEM9_3", {}, {}, {}},
    {"Idou1qz", {79}, 0, "ITEM9_4", {}, {}, {}},
    {"Idou2qz", {}, 0, "ITEM10_3", {}, {}, {}},
    {"Idou2qz", {86}, 0, "ITEM10_4", {}, {}, {}},
    {"Idou3qz", {}, 6, "", {}, {}, {}},
    {"Idou3qz", {87}, 7, "", {}, {}, {}},
    {"Idou4qz", {}, 11, "", {}, {}, {}},
    {"Idou4qz", {93}, 12, "", {}, {}, {}},
    {"Idou5qz", {}, 8, "", {}, {}, {}},
    {"Idou5qz", {108}, 9, "", {}, {}, {}},
    {"Idou6qz", {}, 18, "", {}, {}, {}},
    {"Idou6qz", {84}, 20, "", {10}, {}, {}},
    {"Idou7qz", {}, 24, "", {}, {}, {}},
    {"Idou7qz", {83}, 25, "", {}, {}, {}},
    {"Idou8qz", {}, 30, "", {}, {}, {}},
    {"Idou8qz", {92}, 31, "", {}, {}, {}},
    {"Idou9qz", {}, 33, "", {}, {}, {}},
    {"Idou9qz", {81}, 34, "", {}, {}, {}},
    {"Idou10qz", {}, 41, "", {}, {}, {}},
    {"Idou10qz", {94}, 42, "", {}, {}, {}},
    {"Idou11qz", {}, 0, "", {}, {}, {}},
    {"Idou11qz", {82}, 0, "", {}, {}, {}},
    {"Idou11qz", {110}, 48, "", {}, {}, {}},
    {"Idou11qz", {110, 82}, 49, "", {}, {}, {}},
    {"Idou12qz", {}, 52, "", {}, {}, {}},
    {"Idou12qz", {111}, 53, "", {}, {}, {}},
    {"Idou13qz", {}, 62, "", {}, {}, {}},
    {"Idou13qz", {91}, 64, "", {21}, {}, {}},
    {"Idou14qz", {}, 66, "", {}, {}, {}},
    {"Idou14qz", {88}, 68, "", {21}, {}, {}},
    {"Idou15qz", {}, 75, "", {25}, {}, {}},
    {"Idou15qz", {114}, 79, "", {25}, {}, {}},
    {"Idou16qz", {}, 78, "", {26}, {}, {}},
    {"Idou16qz", {114}, 77, "", {26}, {}, {}},
    {"Idou17qz", {}, 0, "", {}, {}, {}},
    {"Idou17qz", {80}, 88, "", {21}, {}, {}},
    {"Idou18qz", {}, 0, "", {}, {}, {}},
    {"Idou18qz", {95}, 96, "", {21}, {}, {}},
    {"Idou19qz", {}, 81, "", {}, {}, {}},
    {"Idou19qz", {117}, 89, "", {}, {}, {}},
    {"Idou20qz", {}, 75, "", {}, {}, {}},
    {"Idou20qz", {114}, 79, "", {}, {}, {}},
    {"Idou21qz", {}, 104, "", {}, {}, {}},
    {"Idou21qz", {118}, 105, "", {}, {}, {}},
    {"Idou22qz", {}, 108, "", {}, {}, {}},
    {"Idou22qz", {119}, 109, "", {}, {}, {}},
    {"Idou23qz", {}, 110, "", {}, {}, {}},
    {"Idou23qz", {119}, 111, "", {}, {}, {}},
    {"Idou23qz", {119, 89}, 112, "", {}, {}, {}},
    {"Idou23qz", {89}, 0, "", {}, {}, {}},
    {"Idou24qz", {}, 104, "", {}, {}, {}},
    {"Idou24qz", {118}, 105, "", {}, {}, {}},
    {"Idou25qz", {}, 0, "ITEM10_3", {33}, {}, {}},
    {"Idou25qz", {86}, 0, "ITEM10_4", {33}, {}, {}},
    {"StarBotton1qz", {116}, 87, "", {11}, {}, {}},
    {"StarBotton1qz", {116, 80}, 81, "", {12}, {}, {}},
    {"StarBotton1qz", {}, 81, "", {12}, {}, {}},
    {"StarBotton1qz", {80}, 81, "", {12}, {}, {}},
    {"StarBotton2qz", {117}, 95, "", {11}, {}, {}},
    {"StarBotton2qz", {117, 95}, 89, "", {12}, {}, {}},
    {"StarBotton2qz", {}, 89, "", {12}, {}, {}},
    {"StarBotton2qz", {95}, 89, "", {12}, {}, {}},
};

// Each row shows a close-up and plays sound 1; a view of 0 means the room panel does not move. A
// first pick-up sets the taken flag and a variant flag, as Item2get1qz sets 2 and 81. A later
// variant can make a used-up item available again: Item1get1qz sets 79 and clears 21, so the icon
// of item 1 shows once more.
const RuleCase kPickUps[] = {
    {"Item1get3qz", {}, 101, "ITEM1_1", {1}, {78, 1}, {}},
    {"Item1get1qz", {1, 78, 21}, 0, "ITEM1_2", {1}, {79}, {21}},
    {"Item1get2qz", {1, 78, 79, 21}, 88, "ITEM1_3", {1}, {80}, {21}},
    {"Item2get1qz", {}, 34, "ITEM2_1", {1}, {81, 2}, {}},
    {"Item3get2qz", {}, 25, "ITEM3_1", {1}, {83, 3}, {}},
    {"Item3get1qz", {3, 83, 107, 23}, 20, "ITEM3_3", {1}, {84}, {23}},
    {"Item4get2qz", {}, 71, "ITEM4_1", {1}, {85, 4}, {}},
    {"Item4get1qz", {4, 85, 24}, 0, "ITEM4_2", {1}, {86}, {24}},
    {"Item5get1qz", {25}, 0, "ITEM5_1", {1}, {5, 87}, {25}},
    {"Item5get2qz", {5, 87, 25}, 68, "ITEM5_2", {1}, {88}, {25}},
    {"Item6get2qz", {}, 114, "ITEM6_1", {1}, {89, 6}, {}},
    {"Item6get1qz", {6, 89, 26}, 58, "ITEM6_2", {1}, {90}, {26}},
    {"Item7get1qz", {}, 64, "ITEM7_1", {1}, {91, 7}, {}},
    {"Item8get1qz", {}, 31, "ITEM8_1", {1}, {8, 92}, {}},
    {"Item9get1qz", {29}, 12, "ITEM9_1", {1}, {9, 93}, {29}},
    {"Item10get1qz", {}, 42, "ITEM10_1", {1}, {10, 94}, {}},
    {"Item10get2qz", {10, 94, 30}, 96, "ITEM10_2", {1}, {95}, {30}},
};

// For item n, 10 + n is the selected flag and 20 + n the used-up flag. Item5use1qz with 15 and 87
// shows view 77, sets 114 and 25 and clears 15. Not each use that sets the used-up flag also
// deselects: Item1use4qz sets 21 and leaves 11 alone. Rows with few or no given flags pin down
// what a tap does when no item fits, which is nothing for Item1use3qz but sound 16 for
// Item1use2qz.
const RuleCase kUses[] = {
    // Item 1: once a spot is done its change flag decides, whatever is selected.
    {"Item1use4qz", {115, 85}, 71, "", {22}, {}, {}},
    {"Item1use4qz", {115}, 70, "", {22}, {}, {}},
    {"Item1use4qz", {115, 85, 11, 78}, 71, "", {22}, {}, {}},
    {"Item1use4qz", {11, 78}, 0, "", {11}, {115, 21}, {}},
    {"Item1use4qz", {11}, 0, "", {}, {}, {}},
    {"Item1use4qz", {78}, 0, "", {}, {}, {}},
    {"Item1use2qz", {109}, 38, "", {14}, {}, {}},
    {"Item1use2qz", {11, 78, 79}, 0, "", {11}, {109, 21}, {11}},
    {"Item1use2qz", {11, 78}, 0, "", {16}, {}, {}},
    {"Item1use2qz", {}, 0, "", {16}, {}, {}},
    {"Item1use3qz", {112, 90}, 58, "", {20}, {}, {}},
    {"Item1use3qz", {112}, 57, "", {20}, {}, {}},
    {"Item1use3qz", {11, 78, 79, 80}, 0, "", {11}, {112, 21}, {}},
    {"Item1use3qz", {11, 78, 79}, 0, "", {}, {}, {}},
    {"Item1use3qz", {}, 0, "", {}, {}, {}},
    {"Item1use1qz", {11, 80}, 36, "", {11}, {}, {}},
    {"Item1use1qz", {11, 78, 79}, 0, "", {16}, {}, {}},
    {"Item1use1qz", {}, 0, "", {16}, {}, {}},
    // Item 2: requests a tree animation on every tap.
    {"Item2use1qz", {12, 81}, 49, "ITEM2_2", {1}, {82}, {}},
    {"Item2use1qz", {12, 81, 82}, 0, "", {}, {}, {}},
    {"Item2use1qz", {81}, 0, "", {}, {}, {}},
    {"Item2use2qz", {12, 81, 82}, 102, "", {8}, {120}, {}},
    {"Item2use2qz", {12, 81, 82, 120}, 102, "", {8}, {}, {}},
    {"Item2use2qz", {12, 81, 82, 106}, 103, "", {8}, {121}, {}},
    {"Item2use2qz", {12, 81}, 0, "", {}, {}, {}},
    {"Item2use2qz", {81, 82}, 0, "", {}, {}, {}},
    // Item 3.
    {"Item3use1qz", {13, 83, 107, 84}, 0, "ITEM10_5", {4}, {}, {}},
    {"Item3use1qz", {13, 83, 107}, 0, "", {}, {}, {}},
    {"Item3use1qz", {83, 107, 84}, 0, "", {}, {}, {}},
    {"Item3use2qz", {13, 84, 78}, 101, "", {28}, {}, {}},
    {"Item3use2qz", {13, 84}, 100, "", {28}, {}, {}},
    {"Item3use2qz", {13, 83, 107, 78}, 0, "", {}, {}, {}},
    // Item 4.
    {"Item4use1qz", {14, 85, 118}, 111, "", {27}, {119, 24}, {14}},
    {"Item4use1qz", {14, 85}, 109, "", {27}, {119, 24}, {14}},
    {"Item4use1qz", {85, 118}, 0, "", {}, {}, {}},
    // Item 5.
    {"Item5use1qz", {15, 87}, 77, "", {27}, {114, 25}, {15}},
    {"Item5use1qz", {87}, 0, "", {}, {}, {}},
    {"Item5use2qz", {15, 87, 88}, 107, "", {27, 29}, {118, 25}, {15}},
    {"Item5use2qz", {15, 87}, 0, "", {}, {}, {}},
    // Item 6: the spot of Item6use2qz answers every other tap with view 15.
    {"Item6use2qz", {16, 89}, 16, "", {8}, {113}, {}},
    {"Item6use2qz", {16, 89, 113}, 16, "", {8}, {}, {}},
    {"Item6use2qz", {16, 89, 90}, 15, "", {8}, {}, {}},
    {"Item6use2qz", {}, 15, "", {8}, {}, {}},
    {"Item6use3qz", {16, 89}, 46, "", {8}, {110}, {}},
    {"Item6use3qz", {16, 89, 90}, 0, "", {}, {}, {}},
    {"Item6use3qz", {}, 0, "", {}, {}, {}},
    {"Item6use1qz", {16, 89, 90}, 0, "ITEM2_3", {1}, {106, 26}, {16}},
    {"Item6use1qz", {16, 89}, 0, "", {}, {}, {}},
    // Item 7: the row for item 3 comes first, so item 7's is not considered in that tap.
    {"Item7use2qz", {13, 83}, 0, "ITEM3_2", {1}, {107}, {}},
    {"Item7use2qz", {13, 83, 17, 91}, 0, "ITEM3_2", {1}, {107}, {}},
    {"Item7use2qz", {17, 91}, 0, "ITEM7_2", {1}, {104}, {}},
    {"Item7use2qz", {13, 83, 107}, 73, "", {24}, {}, {}},
    {"Item7use2qz", {13, 83, 107, 84}, 73, "", {24}, {}, {}},
    {"Item7use2qz", {17, 91, 104}, 73, "", {24}, {}, {}},
    {"Item7use2qz", {}, 73, "", {24}, {}, {}},
    {"Item7use1qz", {17, 91, 104}, 9, "", {6}, {108, 27}, {17}},
    {"Item7use1qz", {17, 91}, 0, "", {}, {}, {}},
    // Item 8 turns item 9 into its variant 2.
    {"Item8use1qz", {18, 92}, 0, "ITEM9_2", {3}, {105}, {}},
    {"Item8use1qz", {92}, 0, "", {}, {}, {}},
    // Item 10 keeps its selection.
    {"Item10use1qz", {20, 94}, 55, "", {34}, {111, 30}, {}},
    {"Item10use1qz", {94}, 0, "", {}, {}, {}},
};
// clang-format on

std::string caseName(const testing::TestParamInfo<RuleCase>& info) {
    // A handler has several rows, so the row's index is added to keep the names unique: the first
    // two navigation cases are Idou1qz_0 and Idou1qz_1.
    return info.param.handler + std::string("_") + std::to_string(info.index);
}

// Navigation rows write no flags; they only read them to choose a view or close-up. Some need a
// combination: StarBotton1qz goes to view 87 only with 116 set and 80 clear, and otherwise to view
// 81. Idou23qz stays put when 89 is set without 119.
INSTANTIATE_TEST_SUITE_P(Navigation, RoomRule, testing::ValuesIn(kNavigation), caseName);
// The index restarts at 0 for each table, and the prefix keeps the three groups apart in test
// names and filters.
INSTANTIATE_TEST_SUITE_P(PickUp, RoomRule, testing::ValuesIn(kPickUps), caseName);
INSTANTIATE_TEST_SUITE_P(Use, RoomRule, testing::ValuesIn(kUses), caseName);

// The cases are the design tables' outcomes; the rules themselves are read from the room's
// data, every one of which has cases here.
TEST(RoomRules, EveryRuleHandlerHasCases) {
    // A set, because most handlers have several rows and each should count once.
    std::set<std::string> covered;
    // Taking the table by reference to its deduced type keeps the array's length, so one lambda
    // can loop over three tables of different sizes.
    auto add = [&](const auto& table) {
        for (const RuleCase& c : table) covered.insert(c.handler);
    };
    add(kNavigation);
    add(kPickUps);
    add(kUses);
    std::set<std::string> inTheRoom;
    // The two endings are kept outside these two lists, so their handlers are not expected among
    // the cases.
    for (const auto* table : {&gameRoom().navigation, &gameRoom().items})
        for (const platform::RoomRule& rule : *table) inTheRoom.insert(rule.handler);
    // Equality works in both directions: a rule without a case fails, and so does a case whose
    // handler is no longer in the data.
    EXPECT_EQ(covered, inTheRoom);
    // 27 navigation handlers (Idou1qz to Idou25qz and the two StarBotton ones) and 35 for items
    // (17 pick-ups and 18 uses). The fixed sum also catches a rule that was removed together with
    // its cases, so it has to change when a rule is added.
    EXPECT_EQ(covered.size(), 27u + 35u);
}

// Flag 30 is set first so that the first call has something to clear. The second call then finds
// 95 set and 30 clear, and must still move both panels and play its sound.
TEST(RoomRules, AGetHandlerCalledTwiceRepeatsItsEffectsAndLeavesTheFlagsAsAfterOne) {
    RoomHarness room;
    room.setFlags({30});
    room.moves("Item10get2qz");
    // A copy and not a reference, otherwise the later comparison would compare the flags with
    // themselves.
    std::vector<bool> afterOne = room.flags();
    // Both panels are moved away again, so their final positions prove that the second call moved
    // them and did not just find them in place.
    room.place("PanelRooms", kRoomsBefore);
    room.place("PanelItems", kItemsBefore);
    room.moves("Item10get2qz");
    EXPECT_EQ(room.flags(), afterOne);
    // One sound from each call, as the journal was not read in between. The outer parentheses keep
    // the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ(room.sounds(), (std::vector<int>{1, 1}));
    EXPECT_EQ(room.pos("PanelRooms"), roomAt(96));
    EXPECT_EQ(room.pos("PanelItems"), cellAt("ITEM10_2"));
}

// Both positions are checked after both taps. The close-up must survive the later room move at x =
// 1500, while the room panel ends at view 6, the choice of Idou3qz when flag 87 is clear.
TEST(RoomRules, MovingOnePanelLeavesTheOtherWhereItStands) {
    RoomHarness room;
    room.moves("Item1get1qz");  // a close-up only
    room.moves("Idou3qz");      // a room view only
    EXPECT_EQ(room.pos("PanelItems"), cellAt("ITEM1_2"));
    EXPECT_EQ(room.pos("PanelRooms"), roomAt(6));
}

}  // namespace
