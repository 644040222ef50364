// The window's draw list: only what can reach the screen, worked out again from the trees
// only when their layout changed.
#include "backends/sdl/draw_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw_item.h"
#include "platform/widgets.h"
#include "window_support.h"

namespace window_test {
namespace {

using sdl::DrawItem;
using Kind = DrawItem::Kind;

// A Rect is a centre and a size: kSmall covers 50 to 150 on both axes, and kWide covers x -540 to
// 540 and y -580 to 580, so kSmall lies wholly inside it.
const platform::Rect kSmall{{100, 100}, {100, 100}};
const platform::Rect kWide{{0, 0}, {1080, 1160}};

struct CoverCase {
    const char* what;
    DrawItem over;
    bool underKept;
};

TEST(DropCovered, LeavesOutOnlyWhatAnOpaqueItemDrawnLaterHidesWholly) {
    const CoverCase cases[] = {
        {"an opaque plain rectangle over it", drawItem(Kind::Fill, kWide), false},
        {"an opaque picture over it", drawItem(Kind::Picture, kWide, 1, "opaque.png"), false},
        {"a picture with see-through pixels", drawItem(Kind::Picture, kWide, 1, "holes.png"), true},
        {"a picture not decoded yet", drawItem(Kind::Picture, kWide, 1, "unknown.png"), true},
        {"a half-transparent rectangle", drawItem(Kind::Fill, kWide, 0.5f), true},
        {"an opaque rectangle over part of it", drawItem(Kind::Fill, {{150, 100}, {100, 100}}),
         true},
        {"text over it", drawItem(Kind::Text, kWide), true},
    };
    // Answers false both for holes.png and for the name it doesn't know, so in doubt the item
    // beneath is kept.
    auto opaque = [](const std::string& name) { return name == "opaque.png"; };
    for (const CoverCase& c : cases) {
        // Later items are painted over earlier ones, so the cover comes second. In the case of
        // partial overlap it starts at x 100 and leaves 50 to 100 of the small one in sight.
        std::vector<DrawItem> items = {drawItem(Kind::Picture, kSmall, 1, "under.png"), c.over};
        sdl::dropCovered(items, opaque);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.back().picture, c.over.picture) << c.what << ": the cover stays";
        EXPECT_EQ(items.size() == 2, c.underKept) << c.what;
    }
}

TEST(DropCovered, ATurnedCoverHidesNothingAndWhatItsClipCutsAwayCounts) {
    DrawItem turned = drawItem(Kind::Fill, kWide);
    turned.rotation = 10;
    std::vector<DrawItem> items = {drawItem(Kind::Fill, kSmall), turned};
    sdl::dropCovered(items, {});
    EXPECT_EQ(items.size(), 2u) << "a turned rectangle does not cover its unturned box";
    // The cover is cut by its frame to the left half: an item on the right half shows.
    DrawItem cut = drawItem(Kind::Fill, kWide);
    // The clip leaves x -540 to 0 of the cover. The item at -300 ends at -250 and is hidden; the
    // one at 300 starts at 250 and stays, along with the cover itself.
    cut.clip = {{-270, 0}, {540, 1920}};
    items = {drawItem(Kind::Fill, {{-300, 0}, {100, 100}}),
             drawItem(Kind::Fill, {{300, 0}, {100, 100}}), cut};
    sdl::dropCovered(items, {});
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].rect.center.x, 300);
}

class DrawListTest : public SceneTest {};

TEST_F(DrawListTest, WalksTheTreesOnlyAfterTheirLayoutChanged) {
    load("window_controls");
    sdl::DrawList list;
    std::vector<DrawItem> first = list.build(*engine);
    EXPECT_EQ(list.walks(), 1);
    list.build(*engine);
    EXPECT_EQ(list.walks(), 1) << "nothing moved";
    // A text or a picture changed: read from the objects already found, no walk.
    object("Canvas/Country/Caption").get<platform::Label>()->text = "changed";
    std::vector<DrawItem> relabelled = list.build(*engine);
    EXPECT_EQ(list.walks(), 1);
    // Checks that the kept list isn't simply handed out again: the text has to be read anew even
    // when no walk is made.
    EXPECT_TRUE(std::any_of(relabelled.begin(), relabelled.end(),
                            [](const DrawItem& d) { return d.text == "changed"; }));
    object("Canvas/Lower").setShown(false);
    std::vector<DrawItem> hidden = list.build(*engine);
    EXPECT_EQ(list.walks(), 2);
    EXPECT_EQ(hidden.size() + 1, relabelled.size()) << "the object hidden is not drawn";
    object("Canvas/Upper").setLocalPosition({0, 50});
    list.build(*engine);
    EXPECT_EQ(list.walks(), 3);
    EXPECT_EQ(sdl::buildDrawList(*engine).size(), list.build(*engine).size())
        << "the kept list is the one a fresh walk finds";
}

TEST_F(DrawListTest, FramesOfAStillRoomWalkNothing) {
    load("testroom");
    // Lets the changes of layout that follow loading pass before the counting starts.
    for (int i = 0; i < 30; i++) engine->frame(1.0f / 60);  // settled
    sdl::DrawList list;
    list.build(*engine);
    for (int i = 0; i < 30; i++) {
        // The frame is run each time, so a step of the game that marks the layout changed without
        // moving anything would show as extra walks.
        engine->frame(1.0f / 60);
        list.build(*engine);
    }
    EXPECT_EQ(list.walks(), 1);
}

// A full-screen ad is drawn in the GUI pass, over everything: the scene under an opaque one
// is neither walked nor painted, and anything that lets a pixel of it show keeps it drawn.
TEST_F(DrawListTest, NothingUnderAnOpaqueGuiDrawOverTheWholeWindowIsWalkedOrDrawn) {
    struct Case {
        const char* what;
        engine::GuiDraw draw;
        bool seeThroughPixel;
        bool sceneDrawn;
    };
    platform::Texture ad(4, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) ad.setPixel(x, y, {0.1f, 0.1f, 0.1f, 1});
    // The draw gives tint, left, top, width, height and texture. From -10, a width of 1100 reaches
    // 1090 and a height of 1940 reaches 1930, so the window is covered; 1079 leaves the last
    // column open.
    const Case cases[] = {
        {"opaque over the whole window", {{1, 1, 1, 1}, 0, 0, 1080, 1920, &ad}, false, false},
        {"larger than the window", {{1, 1, 1, 1}, -10, -10, 1100, 1940, &ad}, false, false},
        {"a pixel short of the right edge", {{1, 1, 1, 1}, 0, 0, 1079, 1920, &ad}, false, true},
        {"tinted half see-through", {{1, 1, 1, 0.5f}, 0, 0, 1080, 1920, &ad}, false, true},
        {"one see-through pixel", {{1, 1, 1, 1}, 0, 0, 1080, 1920, &ad}, true, true},
        {"no texture", {{1, 1, 1, 1}, 0, 0, 1080, 1920, nullptr}, false, true},
    };
    load("window_controls");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, so that its count of walks starts from 0.
        sdl::DrawList list;
        // The texture is shared by the cases, so the pixel is set either way each time; otherwise
        // the see-through one would carry over into the next case.
        ad.setPixel(2, 3, {0.1f, 0.1f, 0.1f, c.seeThroughPixel ? 0.5f : 1});
        engine->frame(1.0f / 60);
        engine->recordGui(c.draw);
        std::vector<DrawItem> items = list.build(*engine);
        EXPECT_EQ(!items.empty(), c.sceneDrawn);
        EXPECT_EQ(list.walks(), c.sceneDrawn ? 1 : 0);
    }
}

// A window over the whole canvas hides the room under it: the walk ends there, so the views
// under it are neither looked at nor drawn, until the window stops hiding them.
TEST_F(DrawListTest, NothingUnderAnOpaqueFullScreenWindowIsWalkedOrDrawn) {
    // At alpha 0.9 no view hides another, so all 40 count as drawn when the window lets them
    // through. Each ends in a comma because the window follows in the same array.
    std::string views;
    for (int i = 0; i < 40; i++)
        views +=
            R"({"name": "View)" + std::to_string(i) + R"(", "pos": [0, 0], "size": [1080, 1920],
                     "components": [{"kind": "Image", "color": [0.2, 0.3, 0.4, 0.9]}]},)";
    TempDir dir;
    writeFile(dir.path() / "settings.json", "{}");
    writeFile(dir.path() / "scenes" / "covered.json", R"({"objects": [
        {"name": "Canvas", "size": [1080, 1920], "children": [)" +
                                                          views + R"(
          {"name": "Window", "size": [1080, 1920],
           "components": [{"kind": "Image", "color": [0, 0, 0, 1]}],
           "children": [{"name": "Close", "pos": [0, 500], "size": [100, 100],
                         "components": [{"kind": "Image"}]}]}]}]})");
    load("covered", dir.path().string());
    sdl::DrawList list;
    auto drawn = [&] {
        std::vector<DrawItem> items = list.build(*engine);
        return items.size();
    };
    EXPECT_EQ(drawn(), 2u) << "the window and its button";
    // The scene has 43 objects: the canvas, 40 views, the window and its button. A walk that began
    // with the views at the back would visit them all.
    EXPECT_LT(list.lastWalkVisits(), 6) << "the canvas, the window and its button";
    platform::Image& window = *object("Canvas/Window").get<platform::Image>();
    // The list kept from the last walk lacks the views, so this change of colour does need a new
    // walk, although the layout stays the same: 40 views + 2 = 42.
    window.color.a = 0.5f;  // no change of layout
    EXPECT_EQ(drawn(), 42u) << "the views show through";
    EXPECT_GT(list.lastWalkVisits(), 40);
    window.color.a = 1;
    // The views are now among the objects already found and are left out because they are covered,
    // not because a walk was cut short.
    EXPECT_EQ(drawn(), 2u) << "dropped again, though the walk waits for a change of layout";
    object("Canvas/Window").setShown(false);
    // Hiding the window takes its button with it, hence 40 and not 41.
    EXPECT_EQ(drawn(), 40u);
    EXPECT_GT(list.lastWalkVisits(), 40);
    EXPECT_EQ(sdl::buildDrawList(*engine).size(), list.build(*engine).size());
}

}  // namespace
}  // namespace window_test
