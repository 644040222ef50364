// Leaving the room for an ending, and the handler names the room controller answers to.
#include <gtest/gtest.h>

#include <functional>

#include "platform/store.h"
#include "platform/widgets.h"
#include "tests/room/room_harness.h"

namespace {

class Ending : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(Ending, FadesToItsSceneWithTheLeavingSoundAndTakesTheControllerAway) {
    auto [handler, scene] = GetParam();
    RoomHarness room;
    room.setFlags({80, 95, 116, 117});  // the flags do not choose the ending
    room.moves(handler);
    EXPECT_EQ(room.sounds(), std::vector<int>{14});

    // Until the scene changes, taps on the room's controls do nothing.
    platform::Vec2 before = room.pos("PanelRooms");
    room.moves("STAGE05");
    room.moves("Idou3qz");
    room.moves("Item2get1qz");
    room.moves(handler);
    EXPECT_EQ(room.pos("PanelRooms"), before);
    EXPECT_EQ(room.sounds(), std::vector<int>{});
    EXPECT_FALSE(room.flags()[81]);

    for (int i = 0; i < 5 * 60; i++) room.frame();
    EXPECT_EQ(room.engine().sceneName(), scene);
}

// The fade to an ending darkens over 2 seconds before the ending scene loads.
TEST_P(Ending, TheEndingSceneLoadsAfterATwoSecondFade) {
    auto [handler, scene] = GetParam();
    RoomHarness room;
    room.moves(handler);
    for (int i = 0; i < 114; i++) room.frame();  // 1.9 seconds
    EXPECT_EQ(room.engine().sceneName(), "roomlogic");
    for (int i = 0; i < 18; i++) room.frame();  // 2.2 seconds
    EXPECT_EQ(room.engine().sceneName(), scene);
}

// The finished game stays in memory only: leaving writes nothing to the device's store.
TEST_P(Ending, LeavingSavesNothing) {
    auto [handler, scene] = GetParam();
    RoomHarness room;
    room.setFlags({1, 78, 116});
    room.moves(handler);
    for (int i = 0; i < 5 * 60; i++) room.frame();
    ASSERT_EQ(room.engine().sceneName(), scene);
    EXPECT_TRUE(room.flags()[78]);
    for (const char* key : {"flag001", "flag078", "flag116"})
        EXPECT_EQ(platform::store().getInt(key), 0) << key;
}

INSTANTIATE_TEST_SUITE_P(Room, Ending,
                         testing::Values(std::pair{"GameEnding1", "ending1"},
                                         std::pair{"GameEnding2", "ending2"}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST(Endings, WithoutAFadeServiceTheRoomStaysButTheControllerStillGoes) {
    RoomHarness room;
    for (platform::Component* c : room.engine().liveComponents())
        if (c->kindName() == "FadeManager") c->destroy();
    room.moves("GameEnding1");
    EXPECT_EQ(room.sounds(), std::vector<int>{14});
    room.frame();
    EXPECT_EQ(room.engine().sceneName(), "roomlogic");
    room.moves("STAGE05");
    EXPECT_NE(room.pos("PanelRooms"), roomAt(5));
}

// Every name the room controller must answer to, beyond the view handlers.
const char* const kMovesHandlers[] = {
    "Idou1qz",      "Idou2qz",       "Idou3qz",       "Idou4qz",     "Idou5qz",     "Idou6qz",
    "Idou7qz",      "Idou8qz",       "Idou9qz",       "Idou10qz",    "Idou11qz",    "Idou12qz",
    "Idou13qz",     "Idou14qz",      "Idou15qz",      "Idou16qz",    "Idou17qz",    "Idou18qz",
    "Idou19qz",     "Idou20qz",      "Idou21qz",      "Idou22qz",    "Idou23qz",    "Idou24qz",
    "Idou25qz",     "StarBotton1qz", "StarBotton2qz", "Item1get1qz", "Item1get2qz", "Item1get3qz",
    "Item2get1qz",  "Item3get1qz",   "Item3get2qz",   "Item4get1qz", "Item4get2qz", "Item5get1qz",
    "Item5get2qz",  "Item6get1qz",   "Item6get2qz",   "Item7get1qz", "Item8get1qz", "Item9get1qz",
    "Item10get1qz", "Item10get2qz",  "Item1use1qz",   "Item1use2qz", "Item1use3qz", "Item1use4qz",
    "Item2use1qz",  "Item2use2qz",   "Item3use1qz",   "Item3use2qz", "Item4use1qz", "Item5use1qz",
    "Item5use2qz",  "Item6use1qz",   "Item6use2qz",   "Item6use3qz", "Item7use1qz", "Item7use2qz",
    "Item8use1qz",  "Item10use1qz",  "GameEnding1",   "GameEnding2"};

TEST(Bindings, TheRoomControllerAnswersToEveryNameAndNoOther) {
    RoomHarness room;  // registers the kinds
    const platform::KindInfo* moves = platform::Registry::instance().find("Moves");
    ASSERT_NE(moves, nullptr);
    for (const char* name : kMovesHandlers) EXPECT_TRUE(moves->hasHandler(name)) << name;
    const size_t roomViewsAndCells = 120 + 36;
    EXPECT_EQ(moves->handlers.size(), roomViewsAndCells + std::size(kMovesHandlers));
}

TEST(Bindings, TheInventoryKindsAnswerToTheirNames) {
    RoomHarness room;
    auto& registry = platform::Registry::instance();
    for (int n = 1; n <= 10; n++) {
        char slot[16];
        std::snprintf(slot, sizeof slot, "ITEM%02dwaku", n);
        EXPECT_TRUE(registry.find("ItemWaku")->hasHandler(slot)) << slot;
        EXPECT_TRUE(registry.find("MoveAboutItems")->hasHandler("OpenItem" + std::to_string(n)));
    }
    EXPECT_TRUE(registry.find("MoveAboutItems")->hasHandler("ITEM_CLOSE"));
    EXPECT_TRUE(registry.find("ImageDel")->hasHandler("Del4"));
}

TEST(Bindings, TheFixtureRoomBindsEveryHandlerAndLoadsWithoutAnError) {
    RoomHarness room;
    EXPECT_EQ(room.engine().errors(), std::vector<std::string>{});
    for (const char* name : kMovesHandlers)
        EXPECT_NE(room.engine().findObject(std::string("Do") + name), nullptr) << name;
}

}  // namespace

namespace {

// The scenario taps these controls as a player would; each must be on screen and uncovered.
TEST(Bindings, EveryControlOfTheFixtureRoomCanBeTapped) {
    RoomHarness room;
    int controls = 0;
    std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
        if (o.get<platform::Button>()) {
            controls++;
            auto point = room.engine().visiblePoint(o);
            ASSERT_TRUE(point.has_value()) << o.path();
            EXPECT_EQ(room.engine().hitTest(*point), &o) << o.path();
        }
        for (auto& child : o.children()) visit(*child);
    };
    visit(room.engine().sceneRoot());
    // The room's handlers with STAGE01, the close-up's eleven, the pump switch, ten slots.
    EXPECT_EQ(controls, static_cast<int>(std::size(kMovesHandlers)) + 1 + 11 + 1 + 10);
}

}  // namespace
