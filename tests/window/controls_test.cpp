// The slider and the drop-down list as a player works them with the pointer.
#include "backends/sdl/dropdown_popup.h"
#include "platform/widgets.h"
#include "window_support.h"

namespace window_test {
namespace {

using platform::Vec2;

// Each test gets a freshly loaded scene and a drop-down of ten options. The two pointers belong to
// the scene's objects, so they are looked up only after load has run.
class ControlsTest : public SceneTest {
  protected:
    void SetUp() override {
        load("window_controls");
        slider = object("Canvas/Volume").get<platform::Slider>();
        dropdown = object("Canvas/Country").get<platform::Dropdown>();
        std::vector<platform::Dropdown::Option> options;
        // Ten options against six visible rows leave 10 - 6 = 4 as the last scroll start, which
        // the scroll tests count on. The leading space is part of the text and comes back in the
        // caption.
        for (int i = 0; i < 10; i++) options.push_back({" option " + std::to_string(i), {}});
        dropdown->addOptions(options);
    }
    void tapAt(Vec2 p) {
        engine->input(engine::InputEvent::press(p));
        engine->input(engine::InputEvent::release(p));
    }
    // The centre of the popup row showing `option`.
    Vec2 rowOf(int option) {
        // The layout is worked out on each call, so the answer follows the current scroll. Options
        // are matched by index, not by place on screen: at scroll 2, option 7 is the sixth row.
        for (auto& row : sdl::layoutPopup(object("Canvas/Country"), *dropdown).rows)
            if (row.option == option) return row.rect.center;
        // ADD_FAILURE rather than FAIL, which returns without a value and so can't be used in a
        // function that returns a Vec2. The test goes on with the origin.
        ADD_FAILURE() << "option " << option << " is not on screen";
        return {};
    }

    platform::Slider* slider = nullptr;
    platform::Dropdown* dropdown = nullptr;
};

// The slider spans x -300..300 at y -700.
TEST_F(ControlsTest, SliderFollowsADragClampedToItsEnds) {
    engine->input(engine::InputEvent::press({-300, -700}));
    EXPECT_FLOAT_EQ(slider->value, 0);
    engine->input(engine::InputEvent::move({150, -690}));
    EXPECT_FLOAT_EQ(slider->value, 0.75f);
    engine->input(engine::InputEvent::move({900, -500}));  // far past the end, off the slider
    EXPECT_FLOAT_EQ(slider->value, 1);
    engine->input(engine::InputEvent::release({900, -500}));
    EXPECT_FLOAT_EQ(slider->value, 1);
    // One call for each change: 0.5 to 0, 0 to 0.75 and 0.75 to 1. The release finds the value
    // unchanged and adds none.
    EXPECT_EQ(Probe::calls()["SliderMoved"], 3);
}

TEST_F(ControlsTest, SliderTapSetsTheValueAtThePointAndATapOnTheSameValueIsSilent) {
    tapAt({0, -700});
    EXPECT_FLOAT_EQ(slider->value, 0.5f);
    EXPECT_EQ(Probe::calls()["SliderMoved"], 0) << "0.5 was the value already";
    tapAt({-150, -700});
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    EXPECT_EQ(Probe::calls()["SliderMoved"], 1);
}

// The drop-down is 400 x 100 at y 700; its list opens below it, six rows at a time.
TEST_F(ControlsTest, DropdownOpensAndAPickedRowNotifiesItsPositionAndClosesIt) {
    tapAt({0, 700});
    ASSERT_TRUE(dropdown->open);
    auto layout = sdl::layoutPopup(object("Canvas/Country"), *dropdown);
    ASSERT_EQ(layout.rows.size(), 6u);
    // With y growing upwards the box ends at 700 - 50 = 650, and the first row, 100 high, has its
    // centre 50 below that.
    EXPECT_FLOAT_EQ(layout.rows[0].rect.center.y, 600);
    tapAt(rowOf(3));
    EXPECT_FALSE(dropdown->open);
    EXPECT_EQ(dropdown->value, 3);
    EXPECT_EQ(Probe::lastPick, 3);
    EXPECT_EQ(object("Canvas/Country/Caption").get<platform::Label>()->text, " option 3");
}

TEST_F(ControlsTest, DropdownListScrollsByWheelAndDragWithinItsOptions) {
    tapAt({0, 700});
    engine->input(engine::InputEvent::wheel(1));
    EXPECT_EQ(dropdown->scroll, 1);
    engine->input(engine::InputEvent::wheel(20));
    EXPECT_EQ(dropdown->scroll, 4) << "ten options, six rows: the last start is 4";
    // Dragging the list down by two rows brings two earlier rows into view; it picks nothing.
    Vec2 start = rowOf(5);
    engine->input(engine::InputEvent::press(start));
    engine->input(engine::InputEvent::move({start.x, start.y - 200}));
    // The release lies over a row too, y 300 being the centre of the fourth, so a list that took
    // each release for a tap would pick here.
    engine->input(engine::InputEvent::release({start.x, start.y - 200}));
    EXPECT_EQ(dropdown->scroll, 2);
    EXPECT_TRUE(dropdown->open);
    EXPECT_EQ(Probe::calls()["Picked"], 0);
    tapAt(rowOf(7));
    EXPECT_EQ(Probe::lastPick, 7);
}

TEST_F(ControlsTest, TheListOpensAtThePickedOptionAndScrollsOnFromThere) {
    dropdown->pick(8);
    tapAt({0, 700});
    auto layout = sdl::layoutPopup(object("Canvas/Country"), *dropdown);
    EXPECT_EQ(layout.rows.front().option, 4) << "ten options, six rows: 8 is shown from 4 on";
    engine->input(engine::InputEvent::wheel(-1));
    EXPECT_EQ(dropdown->scroll, 3);
    // Closes the list first, as a tap on the drop-down while it is open would shut it instead of
    // opening it at the new option.
    tapAt({150, 0});
    dropdown->pick(1);
    tapAt({0, 700});
    EXPECT_EQ(sdl::layoutPopup(object("Canvas/Country"), *dropdown).rows.front().option, 1);
}

TEST_F(ControlsTest, APressOffTheOpenListClosesItAndReachesNothingBelow) {
    tapAt({0, 700});
    // Six rows of 100 reach from y 650 down to 50, so y 0 is just below the list.
    tapAt({150, 0});  // over the Upper button
    EXPECT_FALSE(dropdown->open);
    EXPECT_EQ(Probe::calls()["Upper"], 0);
    EXPECT_EQ(Probe::calls()["Picked"], 0);
    tapAt({0, 700});
    tapAt({0, 700});  // the drop-down itself toggles it shut
    EXPECT_FALSE(dropdown->open);
}

TEST_F(ControlsTest, ListOpensAboveWhenTheCanvasHasNoRoomBelow) {
    object("Canvas/Country").setLocalPosition({0, -800});
    // The list need not be open to be laid out. The box covers y -850 to -750, so a list above it
    // has its bottom edge at -750.
    auto layout = sdl::layoutPopup(object("Canvas/Country"), *dropdown);
    EXPECT_GT(layout.area.bottom(), -850.f);
    EXPECT_FLOAT_EQ(layout.area.bottom(), -750.f);
}

TEST_F(ControlsTest, ClearedDropdownOpensAnEmptyListThatPicksNothing) {
    dropdown->clearOptions();
    tapAt({0, 700});
    auto layout = sdl::layoutPopup(object("Canvas/Country"), *dropdown);
    EXPECT_TRUE(layout.rows.empty());
    tapAt({0, 600});
    EXPECT_EQ(Probe::calls()["Picked"], 0);
}

}  // namespace
}  // namespace window_test
