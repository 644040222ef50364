#include "game/puzzles/tree_animation.h"

#include <gtest/gtest.h>

#include "tests/puzzles/puzzle_room.h"

namespace {

constexpr float kDt = 0.25f;  // a binary fraction: the step times fall exactly on frames
constexpr float kView98 = -145500;

struct TreeCase {
    int tree;
    int requestFlag;
    int playedFlag;
};
const std::vector<TreeCase> kTrees{{1, 120, 116}, {2, 121, 117}};

struct TreeRoom : PuzzleRoom {
    TreeRoom() : PuzzleRoom("puzzle_trees") { engine.frame(kDt); }
    void advance(double seconds) { runFor(seconds, kDt); }
    // "1" for each of mo1..mo7 of the tree that is shown, "0" for each that is hidden.
    std::string shown(int tree) {
        std::string out;
        for (int k = 1; k <= 7; k++) {
            std::string path = "Canvas/Frame/PanelRooms/View1/Tree" + std::to_string(tree) + "/T" +
                               std::to_string(tree) + "Object" + std::to_string(k);
            out += object(path).shown() ? '1' : '0';
        }
        return out;
    }
    // Sets the request and runs the frame that sees it.
    void request(const TreeCase& t) {
        flags()[t.requestFlag] = true;
        engine.frame(kDt);
    }
};

class EveryTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(EveryTree, OneRequestPlaysOneRun) {
    const TreeCase& t = GetParam();
    int other = 3 - t.tree;
    TreeRoom room;
    room.advance(3);
    EXPECT_EQ(room.shown(t.tree), "1111111") << "idle until asked";
    room.request(t);
    EXPECT_TRUE(room.flags()[t.playedFlag]) << "played is set when the run starts";
    EXPECT_FALSE(room.flags()[t.requestFlag]);
    EXPECT_FALSE(room.flags()[kTrees[other - 1].playedFlag]);
    struct Moment {
        double at;  // seconds after the frame that saw the request
        const char* shown;
        float panelX;
    };
    double now = 0;
    for (Moment m : {Moment{1.75, "1111111", 0}, Moment{2, "0111111", 0}, Moment{4, "0011111", 0},
                     Moment{6, "0001111", 0}, Moment{8, "0000111", 0}, Moment{10, "0000011", 0},
                     Moment{12, "0000001", 0}, Moment{14, "0000000", 0},
                     Moment{15.75, "0000000", 0}, Moment{16, "0000000", kView98},
                     Moment{16.75, "0000000", kView98}, Moment{17, "1111111", kView98}}) {
        room.advance(m.at - now);
        now = m.at;
        EXPECT_EQ(room.shown(t.tree), m.shown) << "at " << m.at << " s";
        EXPECT_EQ(room.panelX(), m.panelX) << "at " << m.at << " s";
        EXPECT_EQ(room.shown(other), "1111111") << "at " << m.at << " s";
    }
    room.object("PanelRooms").setLocalPosition({0, 0});
    room.advance(30);
    EXPECT_EQ(room.panelX(), 0) << "one request, one run";
    EXPECT_EQ(room.shown(t.tree), "1111111");
    EXPECT_TRUE(room.flags()[t.playedFlag]);
}

TEST_P(EveryTree, JumpsToView98WhateverViewIsOnScreen) {
    TreeRoom room;
    room.request(GetParam());
    room.advance(10);
    room.object("PanelRooms").setLocalPosition({-1500 * 4, 0});  // the player walked on
    room.advance(6);
    EXPECT_EQ(room.panelX(), kView98);
}

// The first run is not cancelled: its show-all at 17 s comes before the second run's last
// hide, also due at 17 s, so one object stays hidden until the second run ends.
TEST_P(EveryTree, ASecondRequestWhilePendingAddsASecondRun) {
    const TreeCase& t = GetParam();
    TreeRoom room;
    room.request(t);
    room.advance(2.75);  // the second request is seen 3 s after the first
    room.request(t);
    room.advance(14);  // 17 s after the first
    EXPECT_EQ(room.shown(t.tree), "1111110");
    EXPECT_EQ(room.panelX(), kView98);
    room.object("PanelRooms").setLocalPosition({0, 0});
    room.advance(1.75);
    EXPECT_EQ(room.panelX(), 0);
    room.advance(0.25);  // 16 s after the second
    EXPECT_EQ(room.panelX(), kView98);
    EXPECT_EQ(room.shown(t.tree), "1111110");
    room.advance(1);  // 17 s after the second
    EXPECT_EQ(room.shown(t.tree), "1111111");
}

TEST_P(EveryTree, StepsAreDroppedWhenTheSceneEnds) {
    const TreeCase& t = GetParam();
    TreeRoom room;
    room.request(t);
    room.advance(5);
    ASSERT_EQ(room.shown(t.tree), "0011111");
    ASSERT_TRUE(room.engine.loadSceneNow("puzzle_trees"));
    room.engine.frame(kDt);
    EXPECT_EQ(room.shown(t.tree), "1111111") << "the scene starts afresh";
    EXPECT_TRUE(room.flags()[t.playedFlag]) << "played stays set";
    room.advance(20);
    EXPECT_EQ(room.shown(t.tree), "1111111");
    EXPECT_EQ(room.panelX(), 0);
    EXPECT_TRUE(room.engine.errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Members, EveryTree, ::testing::ValuesIn(kTrees), [](const auto& info) {
    return "TreeAmime" + std::to_string(info.param.tree);
});

TEST(TreeAnimation, BothRunAtOnceAndBothEndAtView98) {
    TreeRoom room;
    room.flags()[120] = true;
    room.flags()[121] = true;
    room.engine.frame(kDt);
    EXPECT_TRUE(room.flags()[116]);
    EXPECT_TRUE(room.flags()[117]);
    room.advance(6);
    EXPECT_EQ(room.shown(1), "0001111");
    EXPECT_EQ(room.shown(2), "0001111");
    room.advance(10);
    EXPECT_EQ(room.panelX(), kView98);
    room.advance(1);
    EXPECT_EQ(room.shown(1), "1111111");
    EXPECT_EQ(room.shown(2), "1111111");
}

TEST(TreeAnimation, StepsAreHandlersByName) {
    TreeRoom room;
    const platform::KindInfo* kind = room.object("Trees").getByKind("TreeAmime2")->kind();
    for (int k = 1; k <= 9; k++) EXPECT_TRUE(kind->hasHandler("m" + std::to_string(k))) << k;
    EXPECT_FALSE(kind->hasHandler("m10"));
}

}  // namespace
