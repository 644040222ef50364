// The controls a player could tap, found the way a tap finds its control.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/headless_engine.h"

namespace {

// Asks a running room for its tap spots and checks the list from two sides. This helper sends
// every spot's point through hitTest, which must return the same control, and hands back the
// paths. The test then looks for controls that must or must not be among them.
std::vector<std::string> spotPaths(engine::Engine& e) {
    std::vector<std::string> out;
    for (const auto& spot : e.tapSpots()) {
        EXPECT_EQ(e.hitTest(spot.point), spot.control) << spot.control->path();
        out.push_back(spot.control->path());
    }
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(TapSpots, OnlyWhatIsShownInsideItsFramesAndOnTop) {
    HeadlessEngine h(CHECK_CONTENT_DIR);
    ASSERT_TRUE(h.engine.loadSceneNow("check_winnable"));
    h.engine.frame(1.0f / 60);
    auto spots = spotPaths(h.engine);
    EXPECT_TRUE(has(spots, "Canvas/Frame/PanelRooms/View001/Robot"));
    EXPECT_TRUE(has(spots, "Canvas/Bar/Slot5"));
    EXPECT_FALSE(has(spots, "Canvas/Frame/PanelRooms/View002/Cupboard")) << "outside the frame";
    EXPECT_FALSE(has(spots, "Canvas/Bar/Slot5/Item5/Look5")) << "inside a hidden icon";

    // An open close-up covers the room view under it.
    h.engine.findObject("Canvas/Frame/PanelItems")->setLocalPosition({1500 * 12, 0});
    // No frame is run after the close-up is moved in, so the spots must come from the positions as
    // they stand at the time of the call.
    spots = spotPaths(h.engine);
    EXPECT_TRUE(has(spots, "Canvas/Frame/PanelItems/ITEM5_1/Close"));
    EXPECT_FALSE(has(spots, "Canvas/Frame/PanelRooms/View001/Robot"));
    EXPECT_FALSE(has(spots, "Canvas/Frame/PanelRooms/View001/ToRight"));
}

}  // namespace
