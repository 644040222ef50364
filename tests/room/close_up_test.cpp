// The item close-up: which cell OpenItem1..OpenItem10 open for the variant held, and closing.
#include <gtest/gtest.h>

#include "tests/room/room_harness.h"

namespace {

// Cases that open nothing expect exactly this position back, so it must not coincide with the
// position of a cell.
const platform::Vec2 kItemsBefore{9, 90};

// The flags in given are the only ones set. Item n is selected by flag 10 + n, and the others
// choose the variant: 11 and 78 open ITEM1_1, and adding 79 opens ITEM1_2.
struct OpenCase {
    int item;
    std::vector<int> given;
    const char* cell;  // "": the panel stays
};

// Lets a failing case print as, for example, "OpenItem1 with 11 78".
std::ostream& operator<<(std::ostream& os, const OpenCase& c) {
    os << "OpenItem" << c.item << " with";
    for (int f : c.given) os << " " << f;
    return os;
}

class OpenItem : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenItem, OpensTheCellOfTheVariantHeldByTheSelectedItem) {
    const OpenCase& c = GetParam();
    RoomHarness room;
    std::vector<bool>& flags = room.flags();
    // Clears whatever the harness starts with, so that no leftover flag can select an item or
    // complete a variant.
    std::fill(flags.begin(), flags.end(), false);
    room.setFlags(c.given);
    std::vector<bool> before = flags;
    room.place("PanelItems", kItemsBefore);

    room.call("MoveAboutItems", "OpenItem" + std::to_string(c.item));

    // An empty cell name begins with the terminating zero, which is false, so the panel is
    // expected where it was placed.
    EXPECT_EQ(room.pos("PanelItems"), *c.cell ? cellAt(c.cell) : kItemsBefore);
    EXPECT_EQ(flags, before);
}

// clang-format off
const OpenCase kOpenCases[] = {
    {1, {11, 78}, "ITEM1_1"}, {1, {11, 78, 79}, "ITEM1_2"}, {1, {11, 78, 79, 80}, "ITEM1_3"},
    {2, {12, 81}, "ITEM2_1"}, {2, {12, 81, 82}, "ITEM2_2"}, {2, {12, 81, 82, 106}, "ITEM2_3"},
    {3, {13, 83}, "ITEM3_1"}, {3, {13, 83, 107}, "ITEM3_2"}, {3, {13, 83, 107, 84}, "ITEM3_3"},
    {4, {14, 85}, "ITEM4_1"}, {4, {14, 85, 86}, "ITEM4_2"},
    {5, {15, 87}, "ITEM5_1"}, {5, {15, 87, 88}, "ITEM5_2"},
    {6, {16, 89}, "ITEM6_1"}, {6, {16, 89, 90}, "ITEM6_2"},
    {7, {17, 91}, "ITEM7_1"}, {7, {17, 91, 104}, "ITEM7_2"},
    {8, {18, 92}, "ITEM8_1"},
    {9, {19, 93}, "ITEM9_1"}, {9, {19, 93, 105}, "ITEM9_2"},
    {10, {20, 94}, "ITEM10_1"}, {10, {20, 94, 95}, "ITEM10_2"},
    // Nothing opens without the item's own selection, or with a gap in its variant flags.
    {1, {78}, ""},
    {3, {15, 83, 87}, ""},
    {1, {11, 78, 80}, ""},
    {3, {13, 83, 84}, ""},
    {2, {12}, ""},
    // The used-up flag is not looked at.
    {1, {11, 21, 78, 79}, "ITEM1_2"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CloseUp, OpenItem, testing::ValuesIn(kOpenCases));

TEST(CloseUp, CloseParksThePanelClearsTheSelectionAndHidesEveryFrame) {
    RoomHarness room;
    // 13 and 15 lie in the selection range 11 to 20 and must be cleared; 3 and 200 lie outside it
    // and must survive.
    room.setFlags({3, 13, 15, 200});
    // All ten frames are shown, not just those of the selected items, so closing has to hide them
    // whatever the selection.
    for (int n = 1; n <= 10; n++) room.object("Waku" + std::to_string(n)).setShown(true);
    room.place("PanelItems", {300, 40});
    room.call("MoveAboutItems", "ITEM_CLOSE");

    EXPECT_EQ(room.pos("PanelItems"), (platform::Vec2{-1500, 0}));
    for (int f = 11; f <= 20; f++) EXPECT_FALSE(room.flags()[f]) << f;
    EXPECT_TRUE(room.flags()[3]);
    EXPECT_TRUE(room.flags()[200]);
    for (int n = 1; n <= 10; n++) EXPECT_FALSE(room.shown("Waku" + std::to_string(n))) << n;

    room.call("ItemWaku", "ITEM03waku");  // the next tap on a held item selects it
    EXPECT_TRUE(room.flags()[13]);
    EXPECT_TRUE(room.shown("Waku3"));
}

}  // namespace
