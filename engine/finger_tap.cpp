/*
 * Offers one tap to its possible takers in a fixed order: the open drop-down's list, the
 * full-screen layers, then the control under the point. The first one reached ends the tap.
 */
#include "engine/finger_tap.h"

#include "engine/dropdown_popup.h"
#include "engine/engine.h"

namespace engine {

namespace {
TapOutcome tapOpenList(Engine& engine, platform::Object& control, platform::Vec2 point) {
    auto& dropdown = *control.get<platform::Dropdown>();
    PopupLayout layout = layoutPopup(control, dropdown);
    if (layout.area.contains(point)) {
        // A point inside the area but on no row picks nothing, yet the tap still counts as the
        // list's and goes no further.
        if (auto option = optionAt(layout, point)) engine.dispatch([&] { dropdown.pick(*option); });
        return TapOutcome::List;
    }
    // On the drop-down itself the tap closes the list as a tap on the control does.
    if (engine.hitTest(point) == &control) {
        engine.tap(point);
        return TapOutcome::Control;
    }
    dropdown.open = false;
    return TapOutcome::List;
}
}  // namespace

TapOutcome tapLikeAFinger(Engine& engine, platform::Vec2 point) {
    if (platform::Object* control = openDropdown(engine))
        return tapOpenList(engine, *control, point);
    if (engine.tapLayersTake(point)) return TapOutcome::FullScreen;
    return engine.tapControl(point) ? TapOutcome::Control : TapOutcome::Nothing;
}

}  // namespace engine
