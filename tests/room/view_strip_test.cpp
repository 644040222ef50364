// The view strip: where every room view handler and close-up cell handler puts its panel,
// checked against the layout's own numbers, and that a handler moves one panel only.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/room/room_harness.h"

namespace {

// Neither start lies on a multiple of 1500 or has a y of 0, so a panel that was moved, or only had
// its y reset, cannot pass for one left alone.
const platform::Vec2 kRoomsBefore{7, 70};
const platform::Vec2 kItemsBefore{9, 90};

struct RoomViewCase {
    const char* handler;
    // The x of the panel, not of the view inside it. The panel slides left, so view n needs -1500
    // * (n - 1): STAGE87 gives -1500 * 86 = -129000.
    float x;
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& os, const RoomViewCase& c) {
    return os << c.handler;
}

class RoomView : public testing::TestWithParam<RoomViewCase> {};

TEST_P(RoomView, MovesOnlyTheRoomPanelAndResetsItsY) {
    RoomHarness room;
    room.place("PanelRooms", kRoomsBefore);
    room.place("PanelItems", kItemsBefore);
    room.moves(GetParam().handler);
    EXPECT_EQ(room.pos("PanelRooms"), (platform::Vec2{GetParam().x, 0}));
    // Floats compare 0 and -0 as equal, so the sign has to be read on its own. Of the cases below
    // this concerns STAGE01, where a plain -1500.0f * 0 would give -0.
    if (GetParam().x == 0) {
        EXPECT_FALSE(std::signbit(room.pos("PanelRooms").x)) << "0, not -0";
    }
    EXPECT_EQ(room.pos("PanelItems"), kItemsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Strip, RoomView,
    testing::Values(RoomViewCase{"STAGE01", 0}, RoomViewCase{"STAGE02", -1500},
                    RoomViewCase{"STAGE09", -12000}, RoomViewCase{"STAGE10", -13500},
                    RoomViewCase{"STAGE19", -27000}, RoomViewCase{"STAGE87", -129000},
                    RoomViewCase{"STAGE98", -145500}, RoomViewCase{"STAGE100", -148500},
                    RoomViewCase{"STAGE113", -168000}, RoomViewCase{"STAGE120", -178500}));

TEST(Strip, EveryRoomViewHandlerStandsOneStrideFromTheLast) {
    RoomHarness room;
    for (int n = 1; n <= 120; n++) {
        char name[16];
        // %02d pads to two digits and never cuts, so 5 gives STAGE05 and 120 gives STAGE120.
        std::snprintf(name, sizeof name, "STAGE%02d", n);
        // Putting the panel back each time makes a handler that does nothing show up with x = 7,
        // not with the place of the view before it.
        room.place("PanelRooms", kRoomsBefore);
        room.moves(name);
        EXPECT_EQ(room.pos("PanelRooms"), (platform::Vec2{-1500.0f * (n - 1), 0})) << name;
    }
}

TEST(Strip, SingleDigitViewsAreNamedWithTwoDigitsOnly) {
    RoomHarness room;  // registers the kinds
    const platform::KindInfo* moves = platform::Registry::instance().find("Moves");
    // A missing kind must end the test here, since the checks below follow the pointer.
    ASSERT_NE(moves, nullptr);
    EXPECT_TRUE(moves->hasHandler("STAGE05"));
    EXPECT_FALSE(moves->hasHandler("STAGE5"));
    EXPECT_FALSE(moves->hasHandler("STAGE005"));
    EXPECT_FALSE(moves->hasHandler("STAGE121"));
}

// The close-up table: every cell by name and its x, as laid out on the item panel.
struct CellCase {
    const char* cell;
    float x;
};

// clang-format off
const CellCase kCells[] = {
    {"ITEM1_1", 0}, {"ITEM1_2", 1500}, {"ITEM1_3", 3000},
    {"ITEM2_1", 4500}, {"ITEM2_2", 6000}, {"ITEM2_3", 7500},
    {"ITEM3_1", 9000}, {"ITEM3_2", 10500}, {"ITEM3_3", 12000},
    {"ITEM4_1", 13500}, {"ITEM4_2", 15000}, {"ITEM4_3", 16500},
    {"ITEM5_1", 18000}, {"ITEM5_2", 19500}, {"ITEM5_3", 21000},
    {"ITEM6_1", 22500}, {"ITEM6_2", 24000}, {"ITEM6_3", 25500},
    {"ITEM7_1", 27000}, {"ITEM7_2", 28500}, {"ITEM7_3", 30000},
    {"ITEM8_1", 31500}, {"ITEM8_2", 33000}, {"ITEM8_3", 34500},
    {"ITEM9_1", 36000}, {"ITEM9_2", 37500}, {"ITEM9_3", 39000}, {"ITEM9_4", 40500},
    {"ITEM9_5", 42000},
    {"ITEM10_1", 43500}, {"ITEM10_2", 45000}, {"ITEM10_3", 46500}, {"ITEM10_4", 48000},
    {"ITEM10_5", 49500}, {"ITEM10_6", 51000}, {"ITEM10_7", 52500},
};
// clang-format on

std::ostream& operator<<(std::ostream& os, const CellCase& c) {
    return os << c.cell;
}

class Cell : public testing::TestWithParam<CellCase> {};

TEST_P(Cell, BothComponentsMoveOnlyTheItemPanelToTheCell) {
    for (const char* kind : {"Moves", "MoveAboutItems"}) {
        // Each kind gets a fresh room, so the second cannot pass on the move the first one made.
        RoomHarness room;
        room.place("PanelRooms", kRoomsBefore);
        room.place("PanelItems", kItemsBefore);
        room.call(kind, GetParam().cell);
        EXPECT_EQ(room.pos("PanelItems"), (platform::Vec2{GetParam().x, 0})) << kind;
        EXPECT_EQ(room.pos("PanelRooms"), kRoomsBefore) << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(Strip, Cell, testing::ValuesIn(kCells),
                         [](const testing::TestParamInfo<CellCase>& info) {
                             // The cell name becomes part of the test's name, where GoogleTest
                             // takes letters, digits and underscores and refuses duplicates. A new
                             // cell name has to keep to that.
                             return std::string(info.param.cell);
                         });

TEST(Strip, TheHarnessCellOrderIsTheLayoutsOrder) {
    // The loop indexes cellNames() by the size of kCells, so differing sizes must stop the test
    // first.
    ASSERT_EQ(cellNames().size(), std::size(kCells));
    for (size_t k = 0; k < std::size(kCells); k++) EXPECT_EQ(cellNames()[k], kCells[k].cell);
}

TEST(Strip, ClosingParksTheItemPanelOneStrideBeforeTheFirstCell) {
    RoomHarness room;
    room.place("PanelRooms", kRoomsBefore);
    room.place("PanelItems", kItemsBefore);
    room.call("MoveAboutItems", "ITEM_CLOSE");
    // Cell k puts the panel at 1500 * k, for example ITEM9_4 with k = 27 at 40500. Closed is the
    // place k = -1 would have.
    EXPECT_EQ(room.pos("PanelItems"), (platform::Vec2{-1500, 0}));
    EXPECT_EQ(room.pos("PanelRooms"), kRoomsBefore);
}

}  // namespace
