// A large item is painted only in the rows that the opaque items drawn after it, across its
// whole width, leave showing; rows that a cover paints only in part still get it.
#include "backends/sdl/uncovered_bands.h"

#include <gtest/gtest.h>

#include <vector>

#include "draw_item.h"

namespace window_test {
namespace {

using sdl::DrawItem;
using Kind = DrawItem::Kind;

// Rects here are a centre and a size with y up, and this window shows the canvas at scale 1, so a
// canvas height y lies at output row 960 - y.
const platform::Rect kWhole{{0, 0}, {1080, 1920}};

// One run of rows. SDL_Rect has no equality of its own, so the results are copied into this type,
// which gtest can compare and print.
struct Band {
    int y, h;
    friend bool operator==(Band a, Band b) { return a.y == b.y && a.h == b.h; }
    friend std::ostream& operator<<(std::ostream& o, Band b) {
        return o << "rows " << b.y << "+" << b.h;
    }
};

// Worked through for the fractional case: centre 0.5 and height 200 span canvas -99.5 to 100.5,
// which is rows 859.5 to 1059.5. Only rows 860 to 1058 are wholly covered, so 0+860 and 1059+861
// remain to be painted.
TEST(UncoveredBands, AWideOpaqueCoverLeavesOnlyTheRowsAboveAndBelowIt) {
    struct Case {
        const char* what;
        std::vector<DrawItem> over;
        bool cut;
        std::vector<Band> bands;  // in output pixels of a 1080 x 1920 window, y down
    };
    // The item under them is painted with a pixel of margin for filtering: rows -1..1920,
    // cut to the window, 0..1920.
    const Case cases[] = {
        {"a band across the middle",
         {drawItem(Kind::Fill, {{0, 0}, {1080, 200}})},
         true,
         {{0, 860}, {1060, 860}}},
        {"an opaque picture over the top",
         {drawItem(Kind::Picture, {{0, 860}, {1080, 200}}, 1, "opaque.png")},
         true,
         {{200, 1720}}},
        {"fractional edges: the rows it paints in part stay",
         {drawItem(Kind::Fill, {{0, 0.5f}, {1080, 200}})},
         true,
         {{0, 860}, {1059, 861}}},
        {"two covers meeting cover all between them",
         {drawItem(Kind::Fill, {{0, 100}, {1080, 200}}),
          drawItem(Kind::Fill, {{0, -100}, {1080, 200}})},
         true,
         {{0, 760}, {1160, 760}}},
        {"covering everything", {drawItem(Kind::Fill, kWhole)}, true, {}},
        {"narrower than the item", {drawItem(Kind::Fill, {{0, 0}, {1000, 200}})}, false, {}},
        {"half see-through", {drawItem(Kind::Fill, {{0, 0}, {1080, 200}}, 0.5f)}, false, {}},
        {"a picture with see-through pixels",
         {drawItem(Kind::Picture, {{0, 0}, {1080, 200}}, 1, "holes.png")},
         false,
         {}},
        {"turned",
         {[] {
             // Same size and place as the first case, which is cut, so the rotation alone decides
             // here.
             DrawItem d = drawItem(Kind::Fill, {{0, 0}, {1080, 200}});
             d.rotation = 5;
             return d;
         }()},
         false,
         {}},
    };
    // Opacity goes by name alone: holes.png counts as see-through.
    auto opaque = [](const std::string& name) { return name == "opaque.png"; };
    sdl::Letterbox box(1080, 1920);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The item under test is at index 0 and its covers follow it, since a later place in the
        // list means drawn on top.
        std::vector<DrawItem> items = {drawItem(Kind::Picture, kWhole, 1, "back.png")};
        items.insert(items.end(), c.over.begin(), c.over.end());
        auto bands = sdl::uncoveredBands(items, 0, box, opaque);
        // No value means the item is not cut at all, while an empty list means that no row of it
        // shows. The case "covering everything" expects the second.
        ASSERT_EQ(bands.has_value(), c.cut);
        if (!bands) continue;
        std::vector<Band> got;
        for (const SDL_Rect& b : *bands) {
            EXPECT_EQ(b.x, 0);
            EXPECT_EQ(b.w, 1080);
            got.push_back({b.y, b.h});
        }
        EXPECT_EQ(got, c.bands);
    }
}

// Every picture counts as opaque here, so a refusal can only come from the item's size or from the
// drawing order.
TEST(UncoveredBands, SmallItemsAndCoversDrawnBeforeAreNotCut) {
    auto opaque = [](const std::string&) { return true; };
    sdl::Letterbox box(1080, 1920);
    std::vector<DrawItem> small = {drawItem(Kind::Picture, {{0, 0}, {300, 300}}, 1, "a.png"),
                                   drawItem(Kind::Fill, kWhole)};
    EXPECT_FALSE(sdl::uncoveredBands(small, 0, box, opaque));
    // The item asked about is now the last one, at index 1; the fill lies beneath it and hides
    // nothing.
    std::vector<DrawItem> before = {drawItem(Kind::Fill, kWhole),
                                    drawItem(Kind::Picture, kWhole, 1, "a.png")};
    EXPECT_FALSE(sdl::uncoveredBands(before, 1, box, opaque));
}

}  // namespace
}  // namespace window_test
