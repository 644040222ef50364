/*
 * Checks the fixed-step clock by itself, then a fixture scene in which a ball falls onto a floor.
 * The scene tests run engine frames, which turn frame time into solver steps, and read the result
 * back through the object's position and the body's velocity, both in scene units. Expected values
 * follow from gravity and the step length. The last group hands malformed components to the scene
 * parser and wants the error to name the bad field.
 */
#include <gtest/gtest.h>

#include "engine/physics/fixed_step.h"
#include "engine/physics/physics_system.h"
#include "engine/scene_loader.h"
#include "platform/physics.h"
#include "tests/puzzles/fixture_engine.h"

namespace {

using platform::Vec2;

constexpr float kGravity = 980;  // the fixture's, scene units per second squared

struct DropScene : FixtureEngine {
    DropScene() : FixtureEngine("physics_drop") {}
    platform::Object& ball() { return object("Room/Ball"); }
    // Dereferences the lookup, so the fixture's ball must carry a physics body.
    platform::PhysicsBody& body() { return *platform::physicsBody(ball()); }
};

TEST(FixedStep, TurnsFramesIntoWholeSteps) {
    physics::FixedStep clock(1.0 / 60);
    EXPECT_EQ(clock.advance(1.0f / 120), 0);  // half a step is carried
    EXPECT_EQ(clock.advance(1.0f / 120), 1);
    EXPECT_EQ(clock.advance(1.0f / 30), 2);
    EXPECT_EQ(clock.advance(0), 0);
    EXPECT_EQ(clock.advance(-1), 0);
}

TEST(FixedStep, CutsAVeryLongFrame) {
    physics::FixedStep clock(1.0 / 60, 0.25);
    // Five seconds would be 300 steps; the limit of 0.25 s cuts them to 0.25 * 60 = 15.
    EXPECT_EQ(clock.advance(5.0), 15);
    EXPECT_EQ(clock.advance(1.0f / 60), 1);  // nothing of the long frame is left over
}

TEST(PhysicsWorld, ObjectFollowsItsFallingBody) {
    DropScene s;
    s.runFor(0.5);
    // Free fall from y = 200 over 30 solver steps of h = 1/60 s. The solver gains speed
    // before it moves, so the fall is g h^2 n (n + 1) / 2, a little more than g t^2 / 2.
    const float h = 1.0f / 60, n = 30;
    // The drop is 980 / 3600 * 465, about 126.6, so y is near 73.4. g t^2 / 2 would give 122.5 and
    // miss the tolerance.
    EXPECT_NEAR(s.ball().localPosition().y, 200 - kGravity * h * h * n * (n + 1) / 2, 0.05);
    EXPECT_FLOAT_EQ(s.ball().localPosition().x, 0);
    EXPECT_NEAR(s.body().velocity().y, -kGravity * 0.5f, 0.05);
}

TEST(PhysicsWorld, BodyComesToRestOnAWall) {
    DropScene s;
    // Falling 640 units takes about 1.15 s, which leaves the rest of the 3 s for bounces to die
    // down.
    s.runFor(3);
    // Floor top at -480, ball radius 40.
    EXPECT_NEAR(s.ball().localPosition().y, -440, 1.5);
    EXPECT_NEAR(s.body().velocity().y, 0, 1);
}

TEST(PhysicsWorld, BodyFollowsItsObjectWhenSomethingElseMovesIt) {
    DropScene s;
    s.runFor(3);
    s.ball().setLocalPosition({-200, 300});
    s.body().setVelocity({0, 0});
    s.engine.frame(1.0f / 60);
    // One step of falling from the new place, not a jump back to the floor.
    EXPECT_FLOAT_EQ(s.ball().localPosition().x, -200);
    // One step adds 980 / 60 = 16.3 units/s and moves the ball about 0.27 units, well inside the
    // tolerance.
    EXPECT_NEAR(s.ball().localPosition().y, 300, 1);
    s.runFor(3);
    EXPECT_NEAR(s.ball().localPosition().y, -440, 1.5);
}

TEST(PhysicsWorld, SetVelocityReplacesBothComponentsInSceneUnits) {
    DropScene s;
    s.runFor(0.5);
    s.body().setVelocity({120, 250});
    EXPECT_NEAR(s.body().velocity().x, 120, 1e-3);
    EXPECT_NEAR(s.body().velocity().y, 250, 1e-3);
    Vec2 before = s.ball().localPosition();
    s.engine.frame(1.0f / 60);
    EXPECT_NEAR(s.ball().localPosition().x - before.x, 2, 0.01);  // 120 units/s for 1/60 s
    // Gravity takes 16.3 units/s off the 250, so the ball still rises about 3.9 units.
    EXPECT_GT(s.ball().localPosition().y, before.y);
}

TEST(PhysicsWorld, ShortFramesMoveNothingUntilAStepIsDue) {
    DropScene s;
    s.engine.frame(1.0f / 240);
    EXPECT_FLOAT_EQ(s.ball().localPosition().y, 200);
    // Three more quarters complete a single step of 1/60 s.
    s.engine.frame(1.0f / 240);
    s.engine.frame(1.0f / 240);
    s.engine.frame(1.0f / 240);
    EXPECT_LT(s.ball().localPosition().y, 200);
    EXPECT_EQ(physics::PhysicsSystem::of(s.engine)->stepsTaken(), 1);
}

// The same simulated time gives the same world whatever the frame rate, bounce included.
TEST(PhysicsWorld, ResultDoesNotDependOnTheFrameRate) {
    // 60 frames of two steps against 240 frames of half a step: both come to 120 steps, so the
    // results are compared exactly, without a tolerance.
    DropScene slow, fast;
    slow.runFor(2, 1.0f / 30);
    fast.runFor(2, 1.0f / 120);
    EXPECT_EQ(physics::PhysicsSystem::of(slow.engine)->stepsTaken(), 120);
    EXPECT_EQ(physics::PhysicsSystem::of(fast.engine)->stepsTaken(), 120);
    EXPECT_EQ(slow.ball().localPosition().x, fast.ball().localPosition().x);
    EXPECT_EQ(slow.ball().localPosition().y, fast.ball().localPosition().y);
    EXPECT_EQ(slow.body().velocity().y, fast.body().velocity().y);
}

TEST(PhysicsWorld, BodiesEndWithTheirScene) {
    DropScene s;
    s.engine.frame(1.0f / 60);
    auto* system = physics::PhysicsSystem::of(s.engine);
    EXPECT_EQ(system->bodyCount(), 2);
    // The system pointer is kept across the load and asked again, so the system has to outlive the
    // scene whose bodies it counts.
    ASSERT_TRUE(s.engine.loadSceneNow("testroom"));
    s.engine.frame(1.0f / 60);
    EXPECT_EQ(system->bodyCount(), 0);
}

TEST(PhysicsWorld, BodyBeforeTheFirstFrameKeepsAVelocitySetEarly) {
    DropScene s;
    // Set before any frame has run. The first step leaves 600 - 16.3 units/s, which lifts the ball
    // about 9.7 units.
    s.body().setVelocity({0, 600});
    s.engine.frame(1.0f / 60);
    EXPECT_GT(s.ball().localPosition().y, 200);
}

class PhysicsContentRefused : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
};

// The pair holds one component as JSON text and the word that the error message must contain.
TEST_P(PhysicsContentRefused, NamesTheField) {
    registerGameKinds();
    headless::HeadlessBackend backend;
    engine::Engine e(engine::Content(FIXTURE_CONTENT_DIR), std::make_unique<engine::MemoryStore>(),
                     backend);
    setUpEngine(e);
    // The component is spliced into a scene of one object, which is only parsed and not loaded
    // into the engine.
    auto scene = nlohmann::json::parse(
        std::string(R"({"objects": [{"name": "A", "components": [)") + GetParam().first + "]}]}");
    try {
        engine::parseScene(e.content(), "scenes/bad.json", scene);
        FAIL() << "accepted " << GetParam().first;
    } catch (const engine::LoadError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().second), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsContentRefused,
    ::testing::Values(std::pair{R"({"kind": "RigidBody", "type": "floating"})", "type"},
                      std::pair{R"({"kind": "RigidBody", "mass": 0})", "mass"},
                      std::pair{R"({"kind": "PhysicsWorld", "gravity": [0]})", "gravity"},
                      std::pair{R"({"kind": "PhysicsWorld", "unitsPerMeter": -1})",
                                "unitsPerMeter"},
                      std::pair{R"({"kind": "PhysicsWorld", "fixedStep": 0})", "fixedStep"},
                      std::pair{R"({"kind": "BoxCollider", "size": [10, 0]})", "size"},
                      std::pair{R"({"kind": "CircleCollider", "radius": -3})", "radius"},
                      std::pair{R"({"kind": "CircleCollider", "restitution": 2})", "restitution"}));

}  // namespace
