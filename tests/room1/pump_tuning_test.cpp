// The ball pump of the game's room (view 111) as the scene tunes it: a push from rest lifts a
// float to about 85 % of its tube and keeps it above the red line long enough for "push, flip
// the switch, push"; and the floats live in the frame of the room strip, so moving between
// views leaves them as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/puzzles/ponpu.h"
#include "game/room/view_strip.h"
#include "game/state/flag_manager.h"
#include "tests/screens/screen_engine.h"

namespace {

constexpr float kDt = 1.0f / 60;
const std::string kPumpView = "Canvas/Frame/PanelRooms/View111/";

struct Pump {
    Pump() {
        s.load("room1");
        s.seconds(1.6f);  // the loading cover lifts; the floats settle on their tube floors
        ponpu = s.find<Ponpu>();
        if (!ponpu) throw std::runtime_error("the room has no pump");
    }

    platform::Object& object(const std::string& name) {
        platform::Object* o = s.engine.findObject(kPumpView + name);
        if (!o) throw std::runtime_error("no " + name + " in the pump view");
        return *o;
    }
    float y(const std::string& name) { return object(name).localPosition().y; }

    // The height a float's centre can travel in its tube: from resting on the floor to
    // touching the top.
    float floorTop() { return y("Tube1Floor") + object("Tube1Floor").size().y / 2; }
    float topBottom() { return y("Tube1Top") - object("Tube1Top").size().y / 2; }
    float radius() { return object("Ball1").size().y / 2; }

    ScreenEngine s{GAME_CONTENT_DIR};
    Ponpu* ponpu = nullptr;
};

TEST(Room1Pump, APushFromRestLiftsAFloatToAboutEightyFivePercentOfItsTube) {
    Pump pump;
    float rest = pump.y("Ball1");
    EXPECT_NEAR(rest, pump.floorTop() + pump.radius(), 1.0f) << "float 1 is not at rest";
    EXPECT_LT(rest, pump.ponpu->okHeight) << "a float at rest already counts as lifted";

    pump.ponpu->Flap1();
    float highest = rest, secondsAbove = 0;
    for (int i = 0; i < 4 * 60; i++) {
        pump.s.frames(1, kDt);
        highest = std::max(highest, pump.y("Ball1"));
        if (pump.y("Ball1") > pump.ponpu->okHeight) secondsAbove += kDt;
    }
    float travel = pump.topBottom() - pump.radius() - rest;
    float reached = (highest - rest) / travel;
    EXPECT_NEAR(reached, 0.85f, 0.05f) << "the float reaches " << reached * 100 << " %";
    EXPECT_LT(highest, pump.topBottom() - pump.radius()) << "the float hits the top";
    EXPECT_GT(secondsAbove, 1.5f);
    EXPECT_LT(secondsAbove, 2.5f);
    EXPECT_NEAR(pump.y("Ball1"), rest, 1.0f) << "the float has not come back to rest";
}

TEST(Room1Pump, PushFlipPushLiftsBothFloatsAboveTheLineAtOnce) {
    Pump pump;
    // The pump removes itself once solved: its figures are read before.
    const float line = pump.ponpu->okHeight;
    pump.ponpu->Flap1();
    pump.s.seconds(0.4f, kDt);  // a player's two taps: the switch, then the pump again
    pump.ponpu->Flap2();
    bool both = false;
    for (int i = 0; i < 3 * 60 && !both; i++) {
        both = pump.y("Ball1") > line && pump.y("Ball2") > line;
        pump.s.frames(1, kDt);
    }
    EXPECT_TRUE(both);
    platform::Object& rooms = *pump.s.engine.findObject("Canvas/Frame/PanelRooms");
    EXPECT_EQ(rooms.localPosition().x, views::roomViewPosition(113).x) << "not solved";
    EXPECT_EQ(pump.s.find<Ponpu>(), nullptr);
}

TEST(Room1Pump, MovingTheStripLeavesTheFloatsWhereTheyAre) {
    Pump pump;
    platform::Object& rooms = *pump.s.engine.findObject("Canvas/Frame/PanelRooms");
    float restY = pump.y("Ball1"), restX = pump.object("Ball1").localPosition().x;
    for (int view : {111, 1, 115, 111, 60}) {
        rooms.setLocalPosition(views::roomViewPosition(view));
        pump.s.seconds(0.5f, kDt);
        EXPECT_NEAR(pump.y("Ball1"), restY, 0.5f) << "after a move to view " << view;
        EXPECT_NEAR(pump.object("Ball1").localPosition().x, restX, 0.5f)
            << "after a move to view " << view;
    }
    // A float in flight keeps its flight across a move.
    rooms.setLocalPosition(views::roomViewPosition(111));
    pump.ponpu->Flap1();
    pump.s.seconds(0.3f, kDt);
    float before = pump.y("Ball1");
    rooms.setLocalPosition(views::roomViewPosition(1));
    pump.s.frames(1, kDt);
    float after = pump.y("Ball1");
    EXPECT_GT(after, before) << "the strip's move stopped the float's rise";
    EXPECT_LT(after - before, 20.0f) << "the strip's move threw the float";
}

}  // namespace
