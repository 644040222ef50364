#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/kinds.h"

namespace platform {

// A picture drawn over the object's rectangle. `drawn` hides only the picture, not the
// object's children.
class Image : public Component {
  public:
    Picture picture;
    Color color;
    bool drawn = true;
    bool blocksTaps = true;
};

class Label : public Component {
  public:
    std::string text;
    int fontSize = 48;
    Color color{0, 0, 0, 1};
    std::string align = "center";  // left, center, right
};

// A tappable control; its tap calls the bound handler, then `thenTap` when one is bound (a
// pick-up that also moves the room on). `pressedPicture` is shown while held.
class Button : public Component {
  public:
    Binding onTap;
    Binding thenTap;
    Picture pressedPicture;
    bool pressed = false;
};

// The control whose tap is being answered, while its handlers run; nullptr at any other time.
// A handler bound to many controls tells by it which one the player touched.
Object* tappedControl();
// Runs `call` just before each tap on a control is answered, for as long as `owner` lives: for
// a component that must know how things stood before a tap.
void beforeEachTap(Component& owner, std::function<void()> call);

class Slider : public Component {
  public:
    float value = 0;  // 0..1
    Binding onChange;
    void setValue(float v);  // clamps, and notifies when the value changes
};

class Dropdown : public Component {
  public:
    struct Option {
        std::string text;
        Picture picture;
    };
    Binding onChange;   // an int handler, given the picked position
    ObjectRef caption;  // label that shows the picked option's text
    ObjectRef captionImage;
    int value = 0;
    bool open = false;
    int scroll = 0;

    void clearOptions();
    void addOptions(const std::vector<Option>& options);
    const std::vector<Option>& options() const { return options_; }
    // A player's pick: sets the value, updates the caption and notifies.
    void pick(int position);

  private:
    std::vector<Option> options_;
};

}  // namespace platform
