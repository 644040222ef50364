#pragma once

#include <set>
#include <string>

namespace engine {
class Engine;
}

namespace sdl {

// The pictures that may hold decoded pixels now: those of shown images that can be seen and
// those of their neighbours, that is images lying within one frame's width or height of the
// clipping frame they sit in (the next view of a strip). Everything else is released, so
// the memory held does not grow with the number of views.
std::set<std::string> picturesNearSight(const engine::Engine& engine);

}  // namespace sdl
