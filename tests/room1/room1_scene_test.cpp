// The game's room scene, content/scenes/room1.json (written by tools/make_room1.py), loaded
// with the game's kinds: the loader has checked every kind, field, handler, path and file. These
// tests check what the loader cannot: where the views stand, that every control a player sees
// takes its own tap, that no view is a dead end and that every binding reaches a component.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/room/view_strip.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"
#include "game/ui/text_localizer.h"
#include "platform/widgets.h"
#include "tests/screens/screen_engine.h"

namespace {

constexpr int kStoryClosedFlag = 147;
constexpr int kHowToClosedFlag = 148;
constexpr float kLoadingCoverSeconds = 1.6f;

// The room as a returning player sees it: both first-visit windows closed before, the loading
// cover lifted.
struct Room1 {
    Room1() {
        s.load("room1");
        FlagManager::Instance()->flags[kStoryClosedFlag] = true;
        FlagManager::Instance()->flags[kHowToClosedFlag] = true;
        s.load("room1");
        s.seconds(kLoadingCoverSeconds);
    }

    platform::Object& object(const std::string& path) {
        platform::Object* o = s.engine.findObject(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }

    ScreenEngine s{GAME_CONTENT_DIR};
};

void controls(platform::Object& o, std::vector<platform::Object*>& out) {
    if (o.destroyed() || !o.shown()) return;
    if (o.get<platform::Button>() || o.get<platform::Slider>()) out.push_back(&o);
    for (auto& child : o.children()) controls(*child, out);
}

platform::Binding bindingOf(const platform::Object& control) {
    if (auto* button = control.get<platform::Button>()) return button->onTap;
    return control.get<platform::Slider>()->onChange;
}

bool inside(const platform::Object& o, const platform::Object& ancestor) {
    for (const platform::Object* p = &o; p; p = p->parent())
        if (p == &ancestor) return true;
    return false;
}

// The controls on screen, each with what a tap at its visible point reaches.
struct OnScreen {
    platform::Object* control;
    platform::Object* tapped;
};

std::vector<OnScreen> onScreen(Room1& room) {
    std::vector<platform::Object*> all;
    controls(room.s.engine.sceneRoot(), all);
    std::vector<OnScreen> out;
    for (platform::Object* c : all)
        if (auto point = room.s.engine.visiblePoint(*c))
            out.push_back({c, room.s.engine.hitTest(*point)});
    return out;
}

std::string describe(const OnScreen& c) {
    return c.control->path() + " is covered by " + (c.tapped ? c.tapped->path() : "nothing");
}

TEST(Room1Scene, ViewsAndCloseUpsStandOneStrideApartAndThePanelsStartClosed) {
    Room1 room;
    platform::Object& rooms = room.object("Canvas/Frame/PanelRooms");
    platform::Object& items = room.object("Canvas/Frame/PanelItems");
    ASSERT_EQ(rooms.children().size(), static_cast<size_t>(views::roomViewCount()));
    ASSERT_EQ(items.children().size(), static_cast<size_t>(views::cellCount()));
    // Showing view n moves the panel by -p, so view n's content must lie at +p inside it.
    for (int n = 1; n <= views::roomViewCount(); n++) {
        platform::Vec2 at = rooms.children()[n - 1]->localPosition();
        EXPECT_EQ(at.x, -views::roomViewPosition(n).x) << "view " << n;
        EXPECT_EQ(at.y, 0) << "view " << n;
    }
    for (int k = 0; k < views::cellCount(); k++) {
        const platform::Object& cell = *items.children()[k];
        EXPECT_EQ(cell.name(), views::cellHandler(k));
        EXPECT_EQ(cell.localPosition().x, -views::cellPosition(k).x) << cell.name();
    }
    EXPECT_EQ(rooms.localPosition().x, views::roomViewPosition(1).x);
    EXPECT_EQ(items.localPosition().x, views::closedCellPosition().x);
    EXPECT_EQ(items.localPosition().y, 0);
}

TEST(Room1Scene, EveryBindingReachesAComponentOfTheScene) {
    Room1 room;
    std::set<std::string> kinds;
    for (platform::Component* c : room.s.engine.liveComponents()) kinds.insert(c->kindName());
    std::vector<platform::Object*> all;
    controls(room.s.engine.sceneRoot(), all);
    ASSERT_FALSE(all.empty());
    for (platform::Object* c : all) {
        platform::Binding b = bindingOf(*c);
        EXPECT_FALSE(b.empty()) << c->path() << " is bound to nothing";
        EXPECT_TRUE(kinds.count(b.kind)) << c->path() << " is bound to " << b.kind << "."
                                         << b.handler << ", which the scene does not carry";
    }
}

// Views left by something else than a control: the tree animations jump to the star panel on
// their own, and the pump's success view is left by taking the flask.
const std::set<int> kViewsLeftWithoutAWayOn = {102, 103, 113};

// A control that shows another view: a view handler, or a rule that chooses among views.
bool leadsAway(const platform::Binding& b, int view) {
    if (b.kind != "Moves") return false;
    if (b.handler.rfind("Idou", 0) == 0) return true;
    return b.handler.rfind("STAGE", 0) == 0 && b.handler != views::roomViewHandler(view);
}

// In every view the player can tap each control that shows, and at least one of them leads
// to another view.
TEST(Room1Scene, EveryRoomViewHasAWayOnAndNothingCoversItsControls) {
    Room1 room;
    platform::Object& rooms = room.object("Canvas/Frame/PanelRooms");
    for (int n = 1; n <= views::roomViewCount(); n++) {
        rooms.setLocalPosition(views::roomViewPosition(n));
        int waysOn = 0;
        for (const OnScreen& c : onScreen(room)) {
            EXPECT_EQ(c.tapped, c.control) << "view " << n << ": " << describe(c);
            platform::Binding b = bindingOf(*c.control);
            bool inThisView = inside(*c.control, *rooms.children()[n - 1]);
            EXPECT_TRUE(inThisView || !inside(*c.control, rooms))
                << "view " << n << " shows " << c.control->path();
            if (inThisView && leadsAway(b, n)) waysOn++;
        }
        if (kViewsLeftWithoutAWayOn.count(n))
            EXPECT_EQ(waysOn, 0) << "view " << n << " offers a way out of what must finish";
        else
            EXPECT_GT(waysOn, 0) << "view " << n << " is a dead end";
    }
}

// An open close-up covers the room view under it, and can always be closed.
TEST(Room1Scene, EveryCloseUpCoversTheRoomAndCanBeClosed) {
    Room1 room;
    platform::Object& rooms = room.object("Canvas/Frame/PanelRooms");
    platform::Object& items = room.object("Canvas/Frame/PanelItems");
    for (int k = 0; k < views::cellCount(); k++) {
        items.setLocalPosition(views::cellPosition(k));
        int closers = 0;
        for (const OnScreen& c : onScreen(room)) {
            if (inside(*c.control, rooms)) {
                EXPECT_TRUE(c.tapped && inside(*c.tapped, items))
                    << views::cellHandler(k) << " leaves " << c.control->path() << " uncovered";
                continue;
            }
            EXPECT_EQ(c.tapped, c.control) << views::cellHandler(k) << ": " << describe(c);
            platform::Binding b = bindingOf(*c.control);
            if (b.kind == "MoveAboutItems" && b.handler == "ITEM_CLOSE") closers++;
        }
        EXPECT_EQ(closers, 1) << views::cellHandler(k);
    }
}

struct WindowCase {
    const char* window;
    const char* closeHandler;
    size_t controls;  // the window's own controls, all of them on top
};

class Room1Windows : public ::testing::TestWithParam<WindowCase> {};

// Opened, a window covers everything under it; its own controls take their taps.
TEST_P(Room1Windows, AnOpenWindowCoversTheRoomAndCanBeClosed) {
    const WindowCase& w = GetParam();
    Room1 room;
    platform::Object& window = room.object(std::string("Canvas/") + w.window);
    window.setLocalPosition({0, 0});
    size_t own = 0;
    bool closable = false;
    for (const OnScreen& c : onScreen(room)) {
        if (!inside(*c.control, window)) {
            EXPECT_TRUE(c.tapped && inside(*c.tapped, window))
                << w.window << " leaves " << c.control->path() << " uncovered";
            continue;
        }
        own++;
        EXPECT_EQ(c.tapped, c.control) << describe(c);
        closable = closable || bindingOf(*c.control).handler == w.closeHandler;
    }
    EXPECT_EQ(own, w.controls) << w.window;
    EXPECT_TRUE(closable) << w.window << " has no control bound to " << w.closeHandler;
}

INSTANTIATE_TEST_SUITE_P(Windows, Room1Windows,
                         ::testing::Values(WindowCase{"Storywindow", "CloseStory", 1},
                                           WindowCase{"Howto", "HowToCL", 1},
                                           WindowCase{"MenuWindow", "MenuCL", 4},
                                           WindowCase{"SNSwindow", "SNSClose", 5},
                                           WindowCase{"HINTwindow", "HINTClose", 2},
                                           WindowCase{"BgmWindow", "CloseBgmWindow", 4},
                                           WindowCase{"End1", "PushNo", 2}),
                         [](const auto& info) { return std::string(info.param.window); });

// A first visit: the loading cover lies over everything until it lifts, then the story window
// is on top, with the how-to window under it.
TEST(Room1Scene, AFirstVisitOpensTheStoryOverTheHowToOnceTheCoverLifts) {
    ScreenEngine s{GAME_CONTENT_DIR};
    s.load("room1");
    s.frames(1);
    platform::Object* story = s.engine.findObject("StoryClose");
    platform::Object* howTo = s.engine.findObject("HowToClose");
    ASSERT_TRUE(story && howTo);
    ASSERT_TRUE(s.engine.visiblePoint(*story));
    EXPECT_EQ(s.engine.hitTest(*s.engine.visiblePoint(*story))->name(), "NowLoading");
    s.seconds(kLoadingCoverSeconds);
    EXPECT_EQ(s.engine.hitTest(*s.engine.visiblePoint(*story)), story);
    auto howToPoint = s.engine.visiblePoint(*howTo);
    ASSERT_TRUE(howToPoint);  // slid in over the first second
    platform::Object* top = s.engine.hitTest(*howToPoint);
    ASSERT_TRUE(top);
    EXPECT_TRUE(inside(*top, *s.engine.findObject("Storywindow")))
        << "the story lies over the how-to, but " << top->path() << " takes its tap";
}

// A label that carries translations must have them: an empty text replaces the label's text.
TEST(Room1Scene, EveryLocalisedLabelHasBothTranslations) {
    Room1 room;
    int localised = 0;
    for (platform::Component* c : room.s.engine.liveComponents()) {
        auto* t = dynamic_cast<TextLocalizer*>(c);
        if (!t) continue;
        localised++;
        EXPECT_TRUE(c->object().get<platform::Label>()) << c->object().path();
        EXPECT_FALSE(t->JapaneseText.empty()) << c->object().path();
        EXPECT_FALSE(t->koreanText.empty()) << c->object().path();
    }
    EXPECT_GT(localised, 0);
}

}  // namespace
