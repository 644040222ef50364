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

// The room, with its windows over the views at a first visit, has its own layout tests
// (tests/room1).
INSTANTIATE_TEST_SUITE_P(
    GameScreens, ScreenLayout,
    ::testing::Values(LayoutCase{"gdpr", 0.1f, {}, 3}, LayoutCase{"gdpr", 0.1f, {"Canvas/Gdad"}, 5},
                      LayoutCase{"titel", 9.1f, {}, 4}, LayoutCase{"ending1", 6.1f, {}, 5},
                      LayoutCase{"ending2", 6.1f, {}, 7}),
    [](const auto& info) {
        return std::string(info.param.scene) + (info.param.show.empty() ? "" : "_question");
    });

bool overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.left() < b.right() && b.left() < a.right() && a.bottom() < b.top() &&
           b.bottom() < a.top();
}

bool inside(const platform::Object& o, const platform::Object& ancestor) {
    for (const platform::Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

void shownLabels(platform::Object& o, std::vector<platform::Object*>& out) {
    if (o.destroyed() || !o.shown()) return;
    if (auto* label = o.get<platform::Label>(); label && !label->text.empty()) out.push_back(&o);
    for (auto& child : o.children()) shownLabels(*child, out);
}

// The top banner takes 50 of every 640 units of the screen's height.
constexpr float kTopBannerHeight = 1920.0f * 50 / 640;

class NetworkNotice : public ::testing::TestWithParam<const char*> {};

// Offline, the notice comes up between the top banner and the screen's words, covering none.
TEST_P(NetworkNotice, CoversNoWordsAndStaysBelowTheBanner) {
    ScreenEngine s{GAME_CONTENT_DIR};
    s.engine.device().network = false;
    s.load(GetParam());
    s.seconds(9.1f);  // the covers have lifted
    platform::Object* notice = s.engine.findObject("Canvas/NetworkWindow");
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->shownInHierarchy());
    platform::Rect area = notice->worldRect();
    EXPECT_LE(area.top(), 960 - kTopBannerHeight) << GetParam();
    std::vector<platform::Object*> labels;
    shownLabels(s.engine.sceneRoot(), labels);
    int checked = 0;
    for (platform::Object* label : labels) {
        if (inside(*label, *notice)) continue;
        checked++;
        EXPECT_FALSE(overlap(area, label->worldRect()))
            << GetParam() << ": the notice covers " << label->path();
    }
    EXPECT_GT(checked, 3) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Offline, NetworkNotice, ::testing::Values("titel", "ending1", "ending2"));

}  // namespace

// The title's and the room's loading covers are one cover to a player: the turning mark and
// the words sit in the same places on both.
TEST(LoadingCovers, TitleAndRoomLayTheMarkAndTheWordsOutAlike) {
    const struct {
        const char* scene;
        const char* cover;
    } covers[] = {{"titel", "Canvas/NowLoding1"}, {"room1", "Canvas/NowLoading"}};
    std::vector<std::pair<platform::Rect, platform::Rect>> layouts;
    for (const auto& c : covers) {
        ScreenEngine s{GAME_CONTENT_DIR};
        s.load(c.scene);
        platform::Object* mark = s.engine.findObject(std::string(c.cover) + "/LoadIcon");
        platform::Object* words = s.engine.findObject(std::string(c.cover) + "/Text");
        ASSERT_NE(mark, nullptr) << c.scene;
        ASSERT_NE(words, nullptr) << c.scene;
        EXPECT_GT(mark->worldRect().bottom(), words->worldRect().top())
            << c.scene << ": the mark is not above the words";
        layouts.emplace_back(mark->worldRect(), words->worldRect());
    }
    for (auto [a, b] : {std::pair{layouts[0].first, layouts[1].first},
                        std::pair{layouts[0].second, layouts[1].second}}) {
        EXPECT_EQ(a.center.x, b.center.x);
        EXPECT_EQ(a.center.y, b.center.y);
    }
}
