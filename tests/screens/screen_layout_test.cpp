// Every control that a screen shows can be tapped: no other control or picture lies over it.
#include <gtest/gtest.h>

#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

void shownButtons(platform::Object& o, std::vector<platform::Object*>& out) {
    if (o.destroyed() || !o.shown()) return;
    if (o.get<platform::Button>() || o.get<platform::Dropdown>()) out.push_back(&o);
    for (auto& child : o.children()) shownButtons(*child, out);
}

struct LayoutCase {
    const char* scene;
    float seconds;                  // covers lift first
    std::vector<const char*> show;  // panels opened by the flow
    size_t controls;                // the controls expected on screen
};

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ScreenLayout, EveryShownControlTakesItsOwnTap) {
    const LayoutCase& c = GetParam();
    ScreenEngine s{GAME_CONTENT_DIR};
    s.load(c.scene);
    s.seconds(c.seconds);
    for (const char* path : c.show) s.engine.findObject(path)->setShown(true);

    std::vector<platform::Object*> controls;
    shownButtons(s.engine.sceneRoot(), controls);
    size_t onScreen = 0;
    for (platform::Object* control : controls) {
        auto point = s.engine.visiblePoint(*control);
        if (!point) continue;  // parked off screen, like the quit dialog
        onScreen++;
        platform::Object* top = s.engine.hitTest(*point);
        EXPECT_EQ(top, control) << c.scene << ": " << control->path() << " is covered by "
                                << (top ? top->path() : "nothing");
    }
    EXPECT_EQ(onScreen, c.controls) << c.scene;
}

INSTANTIATE_TEST_SUITE_P(
    GameScreens, ScreenLayout,
    ::testing::Values(LayoutCase{"gdpr", 0.1f, {}, 3}, LayoutCase{"gdpr", 0.1f, {"Canvas/Gdad"}, 5},
                      LayoutCase{"titel", 9.1f, {}, 4}, LayoutCase{"ending1", 6.1f, {}, 5},
                      LayoutCase{"ending2", 6.1f, {}, 7}, LayoutCase{"room1", 1.6f, {}, 2}),
    [](const auto& info) {
        return std::string(info.param.scene) + (info.param.show.empty() ? "" : "_question");
    });

}  // namespace
