#include "backends/sdl/scene_walk.h"

#include <algorithm>

#include "engine/engine.h"

namespace sdl {

using platform::Object;
using platform::Rect;

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    float l = std::max(a.left(), b.left()), r = std::min(a.right(), b.right());
    float bo = std::max(a.bottom(), b.bottom()), t = std::min(a.top(), b.top());
    if (r <= l || t <= bo) return std::nullopt;
    return Rect{{(l + r) / 2, (bo + t) / 2}, {r - l, t - bo}};
}

Rect canvasRect() {
    return {{0, 0}, {platform::kCanvasWidth, platform::kCanvasHeight}};
}

namespace {
// An object whose frame has nothing left visible still gets visited with an empty clip, so
// that the residency can see it as a neighbour; drawing skips it.
void walk(const Object& o, const Rect& clip, const ObjectVisitor& visit) {
    if (o.destroyed() || !o.shown()) return;
    visit(o, clip);
    Rect inner = clip;
    if (o.clipsChildren()) {
        auto cut = intersection(clip, o.worldRect());
        inner = cut ? *cut : Rect{o.worldPosition(), {0, 0}};
    }
    for (auto& child : o.children()) walk(*child, inner, visit);
}
}  // namespace

void walkShown(const engine::Engine& engine, const ObjectVisitor& visit) {
    auto& e = const_cast<engine::Engine&>(engine);
    walk(e.sceneRoot(), canvasRect(), visit);
    walk(e.keptRoot(), canvasRect(), visit);
}

}  // namespace sdl
