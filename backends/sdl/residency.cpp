/*
 * Collects the names of the pictures that objects in or near view may draw, testing each walked
 * object against an enlarged copy of its clip rectangle.
 */
#include "backends/sdl/residency.h"

#include <algorithm>

#include "backends/sdl/dropdown_popup.h"
#include "backends/sdl/scene_walk.h"
#include "engine/engine.h"
#include "platform/widgets.h"

namespace sdl {

using platform::Object;
using platform::Rect;

namespace {
Rect grownByItsSize(const Rect& r) {
    // The centre stays and each side triples: a clip from -50 to 50 becomes -150 to 150, one clip
    // size more on either side.
    return {r.center, r.size * 3};
}

void addPicturesOf(const Object& o, std::set<std::string>& out) {
    if (auto* image = o.get<platform::Image>(); image && image->drawn) {
        // The pressed picture is kept along with the normal one, so it is not dropped before a
        // press needs it.
        if (!image->picture.name.empty()) out.insert(image->picture.name);
        if (auto* button = o.get<platform::Button>();
            button && !button->pressedPicture.name.empty())
            out.insert(button->pressedPicture.name);
    }
    // An open list keeps the rows on screen and a page either side of them.
    if (auto* dropdown = o.get<platform::Dropdown>(); dropdown && dropdown->open) {
        int count = static_cast<int>(dropdown->options().size());
        // With 5 rows to a page and a scroll of 8, rows 3 to 17 are kept, if the list has that
        // many.
        int first = std::max(0, clampedScroll(*dropdown, dropdown->scroll) - kPopupRows);
        int last = std::min(count, first + 3 * kPopupRows);
        for (int i = first; i < last; i++)
            if (auto& name = dropdown->options()[i].picture.name; !name.empty()) out.insert(name);
    }
}
}  // namespace

std::set<std::string> picturesNearSight(const engine::Engine& engine) {
    std::set<std::string> near;
    walkShown(engine, [&](const Object& o, const Rect& clip) {
        // An empty clip shows nothing, and tripling it would still leave it empty.
        if (clip.size.x <= 0 || clip.size.y <= 0) return;
        if (intersection(grownByItsSize(clip), o.worldRect())) addPicturesOf(o, near);
    });
    return near;
}

}  // namespace sdl
