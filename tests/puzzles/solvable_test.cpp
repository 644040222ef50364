// Each puzzle plays itself through as the room check asks it to: the steps it chooses, tapped
// as a player taps, solve it.
#include "platform/solvable.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/puzzles/combination_box.h"
#include "game/puzzles/ponpu.h"
#include "game/puzzles/tree_animation.h"
#include "tests/puzzles/puzzle_room.h"

namespace {

constexpr int kPumpOnBall2 = 122;  // the switch's flag, as the fixture's room reads it

std::string bindingName(const platform::Solvable::Control& c) {
    return c.binding.kind + "." + c.binding.handler;
}

// Drives `p` the way the check does, through the runner's taps, for at most `seconds` of
// simulated time; returns the taps made.
std::vector<std::string> solve(PuzzleRoom& room, platform::Solvable& p, float seconds) {
    std::vector<std::string> taps;
    auto controls = p.solvingControls();
    p.startSolving();
    float t = 0;
    for (int step = 0; step < 1000 && t < seconds && !p.isSolved(); step++) {
        platform::Solvable::Step s = p.driveOneStep();
        if (s.tap >= 0) {
            taps.push_back(bindingName(controls.at(s.tap)));
            room.tap(taps.back());
        }
        if (s.seconds > 0) room.engine.frame(s.seconds);
        t += s.seconds;
    }
    return taps;
}

TEST(SolvableBox, EntersItsAnswerFromWhateverTheButtonsShowThenChecksIt) {
    PuzzleRoom room("puzzle_boxes");
    room.engine.frame(1.0f / 60);
    auto& box = *dynamic_cast<CombinationBox*>(room.object("Boxes").getByKind("TvBoxAnswer"));
    EXPECT_EQ(box.solvingMove(), "enter 1 2 0 on TvBoxAnswer");
    std::vector<std::string> names;
    for (const auto& c : box.solvingControls()) names.push_back(bindingName(c));
    EXPECT_EQ(names,
              (std::vector<std::string>{"TvBoxAnswer.PushBotton1", "TvBoxAnswer.PushBotton2",
                                        "TvBoxAnswer.PushBotton3", "TvBoxAnswer.AnswerButton"}));
    room.flags()[107] = true;                // its enabling flag
    room.tap("TvBoxAnswer.PushBotton1", 3);  // shows 3, past the answer's 1
    auto taps = solve(room, box, 20);
    EXPECT_TRUE(box.isSolved());
    EXPECT_EQ(box.symbols(), box.answer);
    // 3 -> 1 takes eight taps round the ten symbols, 0 -> 2 two, the third is right already.
    std::vector<std::string> expected(8, "TvBoxAnswer.PushBotton1");
    expected.insert(expected.end(), 2, "TvBoxAnswer.PushBotton2");
    expected.push_back("TvBoxAnswer.AnswerButton");
    EXPECT_EQ(taps, expected);
    EXPECT_EQ(room.panelX(), -27000) << "view 19, the box open";
    EXPECT_EQ(box.viewsShown(), std::vector<int>{19});
}

struct PumpRoom : PuzzleRoom {
    PumpRoom() : PuzzleRoom("puzzle_pump") { engine.frame(1.0f / 60); }
    Ponpu& pump() { return *dynamic_cast<Ponpu*>(object("Pump").getByKind("Ponpu")); }
    void placeBall(int n, float height) {
        auto& ball = object("Canvas/Frame/PanelRooms/PumpView/Ball" + std::to_string(n));
        ball.setLocalPosition({ball.localPosition().x, height});
    }
};

// The fixture's pump: the top height 150, the success line 100.
TEST(SolvablePump, PushesTheDrivenBallUpThenSwitchesWhileTheOtherIsBelowTheLine) {
    struct Case {
        bool onBall2;
        float ball1, ball2;
        int tap;  // 0 the pump, 1 the switch, -1 nothing
    };
    const Case cases[] = {
        {false, 20, 20, 0},    {false, 149, 20, 0}, {false, 150, 20, 1}, {false, 150, 100, 1},
        {false, 150, 101, -1}, {true, 20, 20, 0},   {true, 20, 150, 1},  {true, 120, 150, -1},
    };
    for (const Case& c : cases) {
        PumpRoom room;
        room.flags()[kPumpOnBall2] = c.onBall2;
        room.placeBall(1, c.ball1);
        room.placeBall(2, c.ball2);
        platform::Solvable::Step step = room.pump().driveOneStep();
        EXPECT_EQ(step.tap, c.tap) << c.onBall2 << " " << c.ball1 << " " << c.ball2;
        EXPECT_FLOAT_EQ(step.seconds, 1.0f / 20);
    }
}

TEST(SolvablePump, DrivenStepByStepItIsSolvedWithinTwentySeconds) {
    PumpRoom room;
    Ponpu& pump = room.pump();
    // Solved, it removes itself: the check's table of states keeps it, and so does this test.
    std::shared_ptr<platform::Component> kept = pump.shared_from_this();
    auto controls = pump.solvingControls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(bindingName(controls[0]), "Ponpu.BallUp");
    EXPECT_TRUE(controls[0].needed);
    EXPECT_FALSE(controls[1].needed) << "without the switch the pump is still played";
    EXPECT_FALSE(pump.isSolved());
    pump.startSolving();
    float t = 0;
    for (; t < 20 && !pump.isSolved(); t += 1.0f / 20) {
        platform::Solvable::Step s = pump.driveOneStep();
        if (s.tap == 0) room.tap("Ponpu.BallUp");
        if (s.tap == 1) room.flags()[kPumpOnBall2] = !room.flags()[kPumpOnBall2];  // the switch
        room.engine.frame(s.seconds);
    }
    EXPECT_TRUE(pump.isSolved()) << "after " << t << " s";
    EXPECT_EQ(room.panelX(), -168000) << "view 113";
}

TEST(SolvableTree, HasNothingToTapAndIsWaitedFor) {
    PuzzleRoom room("puzzle_trees");
    room.engine.frame(1.0f / 60);
    auto* tree = dynamic_cast<TreeAnimation*>(room.object("Trees").getByKind("TreeAmime1"));
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->solvingControls().empty());
    EXPECT_EQ(tree->solvingMove(), "wait for TreeAmime1");
    EXPECT_EQ(tree->viewsShown(), std::vector<int>{98});
}

}  // namespace
