#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace engine {
class Engine;
}
namespace platform {
class Object;
}

namespace sdl {

// One thing to paint, in canvas units, already cut to what its clipping frames let through.
struct DrawItem {
    enum class Kind { Picture, Fill, Text };
    Kind kind = Kind::Fill;
    platform::Rect rect;
    platform::Rect clip;
    platform::Color tint;
    std::string picture;  // Picture
    float rotation = 0;   // degrees, counter-clockwise
    std::string text;     // Text
    int fontSize = 0;
    std::string align;
    const platform::Object* owner = nullptr;  // Text: the label's object, named in font errors
};

// Whether a picture covers every pixel of its rectangle (no transparent pixel).
using OpacityTest = std::function<bool(const std::string& picture)>;

// The scene in drawing order: images (a picture, or a plain rectangle of their colour when
// they have none), labels, plain sliders' knobs, then the list of an open drop-down on top.
// Anything wholly outside its clipping frames is left out, and so is anything wholly under
// an opaque picture or plain rectangle drawn after it (a close-up over the room, a window).
// Under a GUI pass that covers the window opaquely (a full-screen ad) the list is empty.
//
// Which objects lie inside their clipping frames is worked out by a walk of the trees only
// when their layout changed (platform::layoutVersion); each frame reads the pictures, texts
// and colours of those objects alone. The walk stops at an object that hides the whole canvas
// (a full-screen window): nothing drawn before it is looked at.
class DrawList {
  public:
    explicit DrawList(OpacityTest opaque = {}) : opaque_(std::move(opaque)) {}
    std::vector<DrawItem> build(engine::Engine& engine);
    // How many times the trees were walked (a frame on a still layout walks none).
    long walks() const { return walks_; }
    // How many objects the last walk looked at.
    long lastWalkVisits() const { return visits_; }

  private:
    struct Seen {
        const platform::Object* object;
        platform::Rect clip;
    };
    void findSeen(engine::Engine& engine);
    bool seenIsCurrent(engine::Engine& engine) const;
    bool coversCanvas(const platform::Object& o, const platform::Rect& clip) const;

    OpacityTest opaque_;
    std::vector<Seen> seen_;
    long version_ = -1;
    const void* roots_[2] = {nullptr, nullptr};
    long walks_ = 0;
    long visits_ = 0;
    // The object the last walk found hiding the whole canvas, drawn first of what is seen.
    const platform::Object* cover_ = nullptr;
};

std::vector<DrawItem> buildDrawList(engine::Engine& engine);

// What of an item can reach the screen (a turned one as far as its diagonal), within its
// frames; nothing when it is wholly outside them.
std::optional<platform::Rect> reach(const DrawItem& item);
// Whether an item paints every pixel of its rectangle opaquely, whatever was under it.
bool covers(const DrawItem& item, const OpacityTest& opaque);

// Leaves out the items wholly under an opaque one drawn after them.
void dropCovered(std::vector<DrawItem>& items, const OpacityTest& opaque);

}  // namespace sdl
