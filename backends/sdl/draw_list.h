#pragma once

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

// The scene in drawing order: images (a picture, or a plain rectangle of their colour when
// they have none), labels, plain sliders' knobs, then the list of an open drop-down on top.
// Anything wholly outside its clipping frames is left out.
std::vector<DrawItem> buildDrawList(engine::Engine& engine);

}  // namespace sdl
