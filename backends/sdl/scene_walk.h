#pragma once

#include <functional>
#include <optional>

#include "platform/geometry.h"
#include "platform/object.h"

namespace engine {
class Engine;
}

namespace sdl {

std::optional<platform::Rect> intersection(const platform::Rect& a, const platform::Rect& b);
platform::Rect canvasRect();

// Visits the shown objects of the scene and then the kept ones, parents before children
// (the drawing order), with the clipping rectangle that frames above each object impose.
using ObjectVisitor = std::function<void(const platform::Object&, const platform::Rect& clip)>;
void walkShown(const engine::Engine& engine, const ObjectVisitor& visit);

}  // namespace sdl
