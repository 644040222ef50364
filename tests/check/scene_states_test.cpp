// Taking and putting back the state of a running scene, as the room check does between moves.
#include "engine/scene_states.h"

#include <gtest/gtest.h>

#include "game/puzzles/ponpu.h"
#include "platform/physics.h"
#include "tests/headless_engine.h"

namespace {

// Loads the pump scene into a headless engine and runs one frame, so that each test starts from a
// scene already running. The tests take a base state first, disturb the scene, and then check that
// restore brings back the recorded state. The accessors look their object up anew on each call, so
// they show what the scene holds at that moment, such as a null pump after its removal.
struct PumpScene : ::testing::Test {
    PumpScene() : h(FIXTURE_CONTENT_DIR) {
        EXPECT_TRUE(h.engine.loadSceneNow("puzzle_pump"));
        h.engine.frame(1.0f / 60);
    }
    platform::Object& ball() {
        return *h.engine.findObject("Canvas/Frame/PanelRooms/PumpView/Ball1");
    }
    platform::Object& rooms() { return *h.engine.findObject("Canvas/Frame/PanelRooms"); }
    Ponpu* pump() { return platform::findComponent<Ponpu>(); }
    HeadlessEngine h;
};

TEST_F(PumpScene, PutsBackPositionsShownObjectsRemovedComponentsAndVelocities) {
    engine::SceneStates table(h.engine);
    auto base = table.take();
    EXPECT_TRUE(base.changes.empty()) << "a state is kept as its difference from the base";

    rooms().setLocalPosition({-168000, 0});
    ball().setShown(false);
    platform::physicsBody(ball())->setVelocity({0, 400});
    Ponpu* pump = this->pump();
    ASSERT_NE(pump, nullptr);
    pump->destroy();
    h.engine.frame(1.0f / 60);  // the end of the frame detaches the removed pump
    auto changed = table.take();
    // The moved rooms and the hidden ball make at least two changes; the removed pump is counted
    // apart from them.
    EXPECT_EQ(changed.changes.size() >= 2, true);
    EXPECT_EQ(changed.removedComponents.size(), 1u);

    table.restore(base);
    EXPECT_EQ(rooms().localPosition(), (platform::Vec2{0, 0}));
    EXPECT_TRUE(ball().shown());
    EXPECT_EQ(this->pump(), pump) << "the same pump, back on its object";
    EXPECT_EQ(platform::physicsBody(ball())->velocity().y, base.velocities[0].velocity.y);

    // Restoring works in both directions: the later state removes the pump again after the base
    // put it back.
    table.restore(changed);
    EXPECT_EQ(rooms().localPosition(), (platform::Vec2{-168000, 0}));
    EXPECT_FALSE(ball().shown());
    EXPECT_EQ(this->pump(), nullptr);
    // Compared with the velocity that take recorded, not with the 400 set above, because a frame
    // ran in between.
    EXPECT_EQ(platform::physicsBody(ball())->velocity().y, changed.velocities[0].velocity.y);
}

TEST_F(PumpScene, ForgetsWhatWasUnderWayAndPlacesOneObject) {
    engine::SceneStates table(h.engine);
    auto base = table.take();
    h.engine.slide(rooms(), {-1500, 0}, 1);
    // Must come before the request, so that the frame below holds the scene instead of loading it.
    h.engine.holdSceneLoads(true);
    h.engine.requestScene("puzzle_pump");
    h.engine.frame(1.0f / 60);
    EXPECT_TRUE(h.engine.heldScene().has_value()) << "a held scene is remembered, not loaded";
    table.restore(base);
    EXPECT_FALSE(h.engine.busy());
    EXPECT_FALSE(h.engine.heldScene().has_value());

    int index = table.objectIndex(rooms());
    // A negative index would turn into a huge one in the cast to uint32_t below.
    ASSERT_GE(index, 0);
    // This edits the saved state, so the new position is checked in the scene after a restore.
    table.place(base, static_cast<uint32_t>(index), {-3000, 0});
    table.restore(base);
    EXPECT_EQ(rooms().localPosition(), (platform::Vec2{-3000, 0}));
    table.place(base, static_cast<uint32_t>(index), {0, 0});
    EXPECT_TRUE(base.changes.empty()) << "back where the base has it: no change kept";
}

}  // namespace
