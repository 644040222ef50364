// Room views and close-up cells: each handler puts its panel at one fixed position.
#include "room/view_strip.h"

#include <gtest/gtest.h>

#include <cmath>

#include "inventory/move_about_items.h"
#include "platform/kinds.h"
#include "room/moves.h"
#include "tests/engine/scratch.h"

namespace {

using platform::Vec2;

const char* kRoom = R"({"objects": [
    {"name": "Flags", "components": [{"kind": "FlagManager"}]},
    {"name": "Room", "components": [
        {"kind": "Moves", "PanelRooms": "Frame/PanelRooms", "PanelItems": "Frame/PanelItems"},
        {"kind": "MoveAboutItems", "PanelItems": "Frame/PanelItems"}]},
    {"name": "Frame", "clip": true, "size": [1080, 1500], "children": [
        {"name": "PanelRooms", "pos": [7, 9]},
        {"name": "PanelItems", "pos": [-1500, 0]}]}]})";

class Views : public ::testing::Test {
  protected:
    Views() : game(content.dir()) {
        game.load("room");
        rooms = game.engine.findObject("PanelRooms");
        items = game.engine.findObject("PanelItems");
    }
    platform::Component& component(const std::string& kind) {
        return *game.engine.findObject("Room")->getByKind(kind);
    }
    void call(const std::string& kind, const std::string& handler) {
        ASSERT_TRUE(platform::callHandler(component(kind), handler)) << kind << "." << handler;
    }

    scratch::Content content{scratch::Scenes{{"room", kRoom}}};
    scratch::Engine game;
    platform::Object* rooms;
    platform::Object* items;
};

struct ViewCase {
    std::string handler;
    float x;
    friend void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.handler; }
};

class RoomView : public Views, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(RoomView, MovesOnlyPanelRoomsToItsPlace) {
    call("Moves", GetParam().handler);
    EXPECT_EQ(rooms->localPosition(), (Vec2{GetParam().x, 0})) << "y is replaced by 0";
    if (GetParam().x == 0) {
        EXPECT_FALSE(std::signbit(rooms->localPosition().x)) << "0, not -0";
    }
    EXPECT_EQ(items->localPosition(), (Vec2{-1500, 0})) << "the close-up panel stays";
}

INSTANTIATE_TEST_SUITE_P(Strip, RoomView,
                         ::testing::Values(ViewCase{"STAGE01", 0}, ViewCase{"STAGE02", -1500},
                                           ViewCase{"STAGE09", -12000}, ViewCase{"STAGE10", -13500},
                                           ViewCase{"STAGE19", -27000},
                                           ViewCase{"STAGE87", -129000},
                                           ViewCase{"STAGE98", -145500},
                                           ViewCase{"STAGE113", -168000},
                                           ViewCase{"STAGE120", -178500}),
                         [](const auto& info) { return info.param.handler; });

class CloseUpCell : public Views, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(CloseUpCell, BothComponentsMoveOnlyPanelItemsToTheSamePlace) {
    for (const char* kind : {"Moves", "MoveAboutItems"}) {
        SCOPED_TRACE(kind);
        items->setLocalPosition({3, 4});
        call(kind, GetParam().handler);
        EXPECT_EQ(items->localPosition(), (Vec2{GetParam().x, 0}));
        EXPECT_EQ(rooms->localPosition(), (Vec2{7, 9})) << "the room panel stays";
    }
}

INSTANTIATE_TEST_SUITE_P(Strip, CloseUpCell,
                         ::testing::Values(ViewCase{"ITEM1_1", 0}, ViewCase{"ITEM1_2", 1500},
                                           ViewCase{"ITEM2_1", 4500}, ViewCase{"ITEM4_3", 16500},
                                           ViewCase{"ITEM8_3", 34500}, ViewCase{"ITEM9_1", 36000},
                                           ViewCase{"ITEM9_5", 42000}, ViewCase{"ITEM10_1", 43500},
                                           ViewCase{"ITEM10_5", 49500},
                                           ViewCase{"ITEM10_7", 52500}),
                         [](const auto& info) { return info.param.handler; });

TEST_F(Views, EveryViewAndCellHasItsHandlerAndNoOther) {
    int cells[] = {0, 3, 3, 3, 3, 3, 3, 3, 3, 5, 7};
    int k = 0;
    for (int group = 1; group <= 10; group++) {
        for (int j = 1; j <= cells[group]; j++, k++) {
            std::string name = "ITEM" + std::to_string(group) + "_" + std::to_string(j);
            for (const char* kind : {"Moves", "MoveAboutItems"}) {
                call(kind, name);
                EXPECT_EQ(items->localPosition(), (Vec2{1500.0f * k, 0})) << kind << " " << name;
            }
        }
        std::string past = "ITEM" + std::to_string(group) + "_" + std::to_string(cells[group] + 1);
        EXPECT_FALSE(component("Moves").kind()->hasHandler(past)) << past;
    }
    EXPECT_EQ(k, 36);
    for (int n = 1; n <= 120; n++) {
        std::string name = (n < 10 ? "STAGE0" : "STAGE") + std::to_string(n);
        call("Moves", name);
        EXPECT_EQ(rooms->localPosition(), (Vec2{-1500.0f * (n - 1), 0})) << name;
    }
    for (const char* absent : {"STAGE1", "STAGE00", "STAGE121", "ITEM0_1", "ITEM11_1"})
        EXPECT_FALSE(component("Moves").kind()->hasHandler(absent)) << absent;
}

TEST_F(Views, CloseMovesPanelItemsOneStrideBeforeTheFirstCell) {
    call("MoveAboutItems", "ITEM9_2");
    call("MoveAboutItems", "ITEM_CLOSE");
    EXPECT_EQ(items->localPosition(), (Vec2{-1500, 0}));
    EXPECT_EQ(views::closedCellPosition(), (Vec2{-1500, 0}));
    EXPECT_FALSE(component("Moves").kind()->hasHandler("ITEM_CLOSE"));
}

TEST_F(Views, RoomAndCloseUpPanelsMoveIndependently) {
    call("Moves", "ITEM3_1");
    call("Moves", "STAGE05");
    EXPECT_EQ(items->localPosition(), (Vec2{9000, 0})) << "an open close-up stays open";
    call("Moves", "STAGE05");
    EXPECT_EQ(rooms->localPosition(), (Vec2{-6000, 0})) << "the same view again changes nothing";
}

TEST(ViewTable, CellIndexAndHandlerNamesAgree) {
    EXPECT_EQ(views::cellIndex(1, 1), 0);
    EXPECT_EQ(views::cellIndex(8, 3), 23);
    EXPECT_EQ(views::cellIndex(9, 1), 24);
    EXPECT_EQ(views::cellIndex(10, 1), 29);
    EXPECT_EQ(views::cellIndex(10, 7), 35);
    for (int group = 1; group <= views::kGroupCount; group++)
        for (int j = 1; j <= views::cellsInGroup(group); j++)
            EXPECT_EQ(views::cellHandler(views::cellIndex(group, j)),
                      "ITEM" + std::to_string(group) + "_" + std::to_string(j));
}

}  // namespace
