/*
 * Exercises a pump that pushes two balls upwards and is solved once both are above a height, which
 * moves the view strip and removes the pump component. Boundary tests place the balls and call the
 * pump directly, while others run frames and let the physics move them. BallUp picks its ball by
 * flag 122, whereas Flap1 and Flap2 each have a fixed ball. Accepted pushes and the solution leave
 * numbers in the sound journal, which is emptied on reading.
 */
#include "game/puzzles/ponpu.h"

#include <gtest/gtest.h>

#include "platform/physics.h"
#include "tests/puzzles/puzzle_room.h"

namespace {

constexpr int kPush = 32, kSolved = 31;
// The success height lies below the push limit, so a ball between 100 and 150 already counts and
// can still be pushed.
constexpr float kMaxHeight = 150, kOkHeight = 100, kFlap = 400;  // as the fixture sets them
// View 113 at -1500 * 112.
constexpr float kView113 = -168000;

struct PumpRoom : PuzzleRoom {
    PumpRoom() : PuzzleRoom("puzzle_pump") { engine.frame(1.0f / 60); }
    platform::Object& ball(int n) {
        return object("Canvas/Frame/PanelRooms/PumpView/Ball" + std::to_string(n));
    }
    // Needs a ball that has a body, because the result is dereferenced directly.
    platform::PhysicsBody& body(int n) { return *platform::physicsBody(ball(n)); }
    // Null once a solved pump has been removed, so tests look it up again after a frame that may
    // solve it.
    Ponpu* pump() { return dynamic_cast<Ponpu*>(object("Pump").getByKind("Ponpu")); }
    void placeBall(int n, float height) {
        ball(n).setLocalPosition({ball(n).localPosition().x, height});
    }
};

TEST(Ponpu, PushReplacesTheWholeVelocity) {
    PumpRoom room;
    // Both components start nonzero to tell replacing from adding: adding 400 to -300 would give
    // 100, and x would stay 250.
    room.body(1).setVelocity({250, -300});  // drifting sideways and falling
    room.pump()->Flap1();
    EXPECT_NEAR(room.body(1).velocity().x, 0, 1e-3);
    EXPECT_NEAR(room.body(1).velocity().y, kFlap, 1e-3);
    EXPECT_EQ(room.sounds(), std::vector<int>{kPush});
    float before = room.ball(1).localPosition().y;
    room.engine.frame(1.0f / 60);
    EXPECT_GT(room.ball(1).localPosition().y, before) << "the fall stops at once";
}

TEST(Ponpu, BallAtOrAboveMaxHeightGetsNothing) {
    struct Case {
        float height;
        bool pushed;
    };
    // The limit itself already refuses: 200 and 150 leave the fall at -120 and make no sound,
    // while 149.99 is pushed.
    for (Case c :
         {Case{kMaxHeight + 50, false}, Case{kMaxHeight, false}, Case{kMaxHeight - 0.01f, true}}) {
        PumpRoom room;
        room.placeBall(2, c.height);
        room.body(2).setVelocity({0, -120});
        room.pump()->Flap2();
        EXPECT_NEAR(room.body(2).velocity().y, c.pushed ? kFlap : -120, 1e-3) << c.height;
        EXPECT_EQ(room.sounds(), c.pushed ? std::vector<int>{kPush} : std::vector<int>{})
            << c.height;
    }
}

TEST(Ponpu, TheSwitchChoosesTheBallAndTheFlapsIgnoreIt) {
    PumpRoom room;
    room.tap("Ponpu.BallUp");
    EXPECT_NEAR(room.body(1).velocity().y, kFlap, 1e-3);
    // This ball has been through a frame of physics and was not reset, hence the wider tolerance.
    EXPECT_NEAR(room.body(2).velocity().y, 0, 1);
    room.run("set flag 122 1");
    // Clears the earlier push, so a speed of 400 below can only come from a new one.
    room.body(1).setVelocity({0, 0});
    room.tap("Ponpu.BallUp");
    EXPECT_NEAR(room.body(2).velocity().y, kFlap, 1e-3);
    EXPECT_NEAR(room.body(1).velocity().y, 0, 1e-3);
    room.body(2).setVelocity({0, 0});
    room.pump()->Flap1();  // flag 122 says ball 2; Flap1 pushes ball 1 all the same
    EXPECT_NEAR(room.body(1).velocity().y, kFlap, 1e-3);
    room.run("set flag 122 0");
    room.pump()->Flap2();
    EXPECT_NEAR(room.body(2).velocity().y, kFlap, 1e-3);
    // Two BallUp taps, one Flap1 and one Flap2, each accepted.
    EXPECT_EQ(room.sounds(), std::vector<int>(4, kPush));
}

// Called between frames, so that the heights stand exactly where they are put.
TEST(Ponpu, BothBallsMustBeStrictlyAboveTheSuccessHeight) {
    struct Case {
        float ball1, ball2;
        bool solved;
    };
    // One high ball is not enough, and a ball at exactly 100 blocks the solution even when the
    // other is at 101.
    for (Case c : {Case{kOkHeight + 200, 0, false}, Case{0, kOkHeight + 200, false},
                   Case{kOkHeight, kOkHeight + 1, false}, Case{kOkHeight + 1, kOkHeight, false},
                   Case{kOkHeight + 0.01f, kOkHeight + 0.01f, true}}) {
        PumpRoom room;
        // Starting away from 0 shows that an unsolved pump leaves the strip where it was.
        room.object("PanelRooms").setLocalPosition({-1500 * 49, 0});  // view 50 on screen
        room.placeBall(1, c.ball1);
        room.placeBall(2, c.ball2);
        // Taken before update(), so destroyed() is read from this very component and not through a
        // lookup that may no longer find it.
        Ponpu* pump = room.pump();
        pump->update();
        EXPECT_EQ(room.panelX(), c.solved ? kView113 : -1500 * 49) << c.ball1 << " " << c.ball2;
        EXPECT_EQ(room.sounds(), c.solved ? std::vector<int>{kSolved} : std::vector<int>{});
        EXPECT_EQ(pump->destroyed(), c.solved) << "a solved pump removes itself";
    }
}

// Played with the physics: the strip jumps in the very frame whose step lifts the second
// ball over the success height, not a frame later.
TEST(Ponpu, SolvesInTheFirstFrameWithBothBallsAbove) {
    PumpRoom room;
    // The pushes are staggered: ball 1 at 0 s, both at 1 s, ball 2 again at 2 s.
    room.pump()->Flap1();
    room.runFor(1);
    room.pump()->Flap1();
    room.pump()->Flap2();
    room.runFor(1);
    room.pump()->Flap2();
    int frames = 0;
    // At most 600 frames, ten simulated seconds, so a pump that stays unsolved ends the loop.
    for (; frames < 600; frames++) {
        room.engine.frame(1.0f / 60);
        bool bothAbove = room.ball(1).localPosition().y > kOkHeight &&
                         room.ball(2).localPosition().y > kOkHeight;
        // Compared in both directions on each frame, so a jump that comes too early fails just as
        // a late one does.
        ASSERT_EQ(room.panelX() == kView113, bothAbove) << "frame " << frames;
        if (bothAbove) break;
    }
    EXPECT_LT(frames, 600) << "the fixture's pushes must solve it";
    // At least one frame was checked with the pump still unsolved.
    EXPECT_GT(frames, 0);
}

TEST(Ponpu, SolvedPumpIsGoneButTheBallsStay) {
    PumpRoom room;
    room.placeBall(1, 300);
    room.placeBall(2, 300);
    room.engine.frame(1.0f / 60);
    EXPECT_EQ(room.panelX(), kView113);
    EXPECT_EQ(room.pump(), nullptr);
    EXPECT_NE(platform::physicsBody(room.ball(1)), nullptr);
    // Above maxHeight a push would be refused anyway, and the silence checked below would prove
    // nothing about the removed pump.
    room.runFor(6);  // both balls back on the floor, well below maxHeight
    room.sounds();
    // run() asserts an empty reply, so the runner must accept this tap although no pump is left to
    // answer it.
    room.tap("Ponpu.BallUp");
    EXPECT_EQ(room.sounds(), std::vector<int>{});
    EXPECT_NEAR(room.body(1).velocity().y, 0, 1);
    // The strip is not sent back to view 113 either when the player walks away.
    room.object("PanelRooms").setLocalPosition({0, 0});
    room.engine.frame(1.0f / 60);
    EXPECT_EQ(room.panelX(), 0);
}

TEST(Ponpu, WorksAgainWhenTheSceneStartsAgain) {
    PumpRoom room;
    room.placeBall(1, 300);
    room.placeBall(2, 300);
    room.engine.frame(1.0f / 60);
    ASSERT_EQ(room.pump(), nullptr);
    ASSERT_TRUE(room.engine.loadSceneNow("puzzle_pump"));
    room.engine.frame(1.0f / 60);
    ASSERT_NE(room.pump(), nullptr);
    // Back near its starting height after standing at 300; the tolerance allows for the frame
    // already run.
    EXPECT_NEAR(room.ball(1).localPosition().y, -400, 1);
    room.sounds();
    room.tap("Ponpu.BallUp");
    EXPECT_EQ(room.sounds(), std::vector<int>{kPush});
}

// Content fault: a ball without a body. The pump says so once and leaves that ball alone.
TEST(Ponpu, BallWithoutABodyIsReportedAndNeverPushed) {
    // PumpRoom is not used because its constructor runs a frame, and the body has to be gone
    // before the first one.
    FixtureEngine fixture("puzzle_pump");
    // PuzzleRoom would have emptied the journal; a bare FixtureEngine leaves that to the test.
    AudioManager::journal().clear();
    auto& ball = fixture.object("Canvas/Frame/PanelRooms/PumpView/Ball1");
    platform::physicsBody(ball)->destroy();
    fixture.engine.frame(1.0f / 60);
    // Must stop the test on failure, since the next line indexes the first error.
    ASSERT_EQ(fixture.engine.errors().size(), 1u);
    EXPECT_EQ(fixture.engine.errors()[0], "Ponpu: BALL1 carries no physics body");
    auto* pump = dynamic_cast<Ponpu*>(fixture.object("Pump").getByKind("Ponpu"));
    pump->Flap1();
    pump->Flap2();
    EXPECT_EQ(AudioManager::journal(), std::vector<int>{kPush}) << "ball 2 still works";
}

}  // namespace
