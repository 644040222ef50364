// Decoded pictures follow the view on screen: a tour of a long strip of views never holds
// more than the view, its neighbours and what else is in sight.
#include "backends/sdl/residency.h"

#include <fstream>

#include "backends/sdl/letterbox.h"
#include "backends/sdl/scene_painter.h"
#include "window_support.h"

namespace window_test {
namespace {

// Red is n * 20, so view 12 gets 240; a 13th view would give 260 and wrap to 4 in the cast to
// Uint8.
constexpr int kViews = 12;

std::string viewPicture(int n) {
    return "strip/view" + std::to_string(n) + ".png";
}

// A strip of views 1500 units apart in a clipping frame, as the room is laid out, with one
// picture per view and a hidden window with a picture of its own.
void writeStripContent(const std::filesystem::path& dir) {
    std::string views;
    for (int n = 1; n <= kViews; n++) {
        writePng(dir / "pictures" / viewPicture(n), 16, 16,
                 {static_cast<Uint8>(n * 20), 0, 0, 255});
        // The comma goes before every object but the first, which keeps the list valid JSON. View
        // 3 lands at x 3000. Views 1080 wide and 1500 apart leave gaps of 420, so with one view in
        // the frame its neighbours are wholly clipped.
        views += std::string(n > 1 ? "," : "") + R"({"name": "View)" + std::to_string(n) +
                 R"(", "pos": [)" + std::to_string(1500 * (n - 1)) +
                 R"(, 0], "size": [1080, 1500], "components": [{"kind": "Image", "picture": ")" +
                 viewPicture(n) + R"("}]})";
    }
    writePng(dir / "pictures" / "window.png", 16, 16, {0, 0, 255, 255});
    writeFile(dir / "settings.json", "{}");
    writeFile(dir / "scenes" / "strip.json",
              R"({"objects": [{"name": "Canvas", "size": [1080, 1920], "children": [
                 {"name": "Frame", "size": [1080, 1500], "clip": true, "children": [
                   {"name": "PanelRooms", "size": [1080, 1500], "children": [)" +
                  views + R"(]}]},
                 {"name": "Window", "size": [600, 600], "shown": false,
                  "components": [{"kind": "Image", "picture": "window.png"}]}]}]})");
}

class ResidencyTest : public SceneTest {
  protected:
    // The files must be there before the scene is loaded from them, and the painter needs the
    // engine that load creates.
    void SetUp() override {
        writeStripContent(content.path());
        load("strip", content.path().string());
        painter = std::make_unique<sdl::ScenePainter>(canvas.renderer(), engine->content(),
                                                      [](const std::string&) {});
    }
    // Shifting the panel by minus the view's own offset brings that view into the frame: view 3,
    // at 3000, needs -3000. The letterbox takes the canvas's size.
    void show(int view) {
        object("Canvas/Frame/PanelRooms").setLocalPosition({-1500.0f * (view - 1), 0});
        painter->paint(*engine, sdl::Letterbox(540, 960));
    }
    sdl::PictureCache& cache() { return painter->pictures(); }

    TempDir content;
    MemoryCanvas canvas{540, 960};
    // Declared last, so destroyed first, while the canvas's renderer and the engine still exist.
    std::unique_ptr<sdl::ScenePainter> painter;
};

// Nothing is painted here: the set is worked out from the scene alone. It must match exactly, so
// the hidden window's picture may not be in it.
TEST_F(ResidencyTest, NearSetIsTheViewOnScreenAndItsNeighbours) {
    object("Canvas/Frame/PanelRooms").setLocalPosition({-1500.0f * 4, 0});  // view 5
    EXPECT_EQ(sdl::picturesNearSight(*engine),
              (std::set<std::string>{viewPicture(4), viewPicture(5), viewPicture(6)}));
}

// Each view is resident at its turn, so each is decoded at least once; a total of 12 then proves
// that none was decoded twice.
TEST_F(ResidencyTest, TouringEveryViewDecodesEachOnceAndKeepsOnlyTheNearOnes) {
    for (int view = 1; view <= kViews; view++) {
        show(view);
        EXPECT_TRUE(cache().resident(viewPicture(view)));
        EXPECT_LE(cache().residentCount(), 3u) << "at view " << view;
        for (int far = 1; far <= kViews; far++) {
            if (std::abs(far - view) > 1) {
                EXPECT_FALSE(cache().resident(viewPicture(far))) << far << " at view " << view;
            }
        }
    }
    EXPECT_EQ(cache().decodeCount(), kViews);
}

// A paint follows each change before the cache is asked. The last check shows that the view's
// picture stays when the window's goes.
TEST_F(ResidencyTest, HiddenWindowPictureIsReleasedWhenHiddenAgain) {
    show(1);
    object("Canvas/Window").setShown(true);
    show(1);
    EXPECT_TRUE(cache().resident("window.png"));
    object("Canvas/Window").setShown(false);
    show(1);
    EXPECT_FALSE(cache().resident("window.png"));
    EXPECT_TRUE(cache().resident(viewPicture(1)));
}

}  // namespace
}  // namespace window_test
