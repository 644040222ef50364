#pragma once

#include "platform/geometry.h"
#include "platform/object.h"

namespace engine {

class Engine;

// What a press, and the release that ended it, reached.
enum class TapOutcome {
    Nothing,     // no control, list or full-screen ad was there
    Control,     // a control under the point took it
    FullScreen,  // a full-screen ad took it (its close control, or any point while it is up)
    List,        // an open drop-down list took it: a row picked, or the list closed
};

// The one way the pointer reaches the game, whoever moved it: the window's mouse and fingers,
// the web page, the phone, the runner's `click` and `touch`. A press looks once for what it
// landed on, in this order: an open drop-down list (a row of it, the drop-down itself, or
// anywhere else, which closes the list and reaches nothing below), a full-screen ad, the
// topmost shown control. The release acts on what the press found, as a phone's button
// does: the control fires only when the finger leaves it over that same control; a row is
// picked unless the finger dragged the list; the ad takes the release where it lands. While
// held a button looks pressed, a slider follows the pointer and a drag scrolls the list.
class PointerRouter {
  public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}
    void press(platform::Vec2 p);
    void move(platform::Vec2 p);
    TapOutcome release(platform::Vec2 p);
    void wheel(int rowsDown);

  private:
    void pressList(platform::Object& control, platform::Vec2 p);
    void pressControl(platform::Vec2 p);
    void scrollList(platform::Object& control, platform::Vec2 p);
    TapOutcome releaseControl(platform::Vec2 p);
    TapOutcome releaseList(platform::Vec2 p);
    void clearHeld();

    Engine& engine_;
    TapOutcome found_ = TapOutcome::Nothing;  // what the press landed on
    platform::ObjectRef held_;                // the control under the press
    platform::ObjectRef list_;                // the drop-down whose list took the press
    platform::Vec2 pressPoint_;
    int pressScroll_ = 0;
    bool down_ = false;
    bool dragged_ = false;
};

}  // namespace engine
