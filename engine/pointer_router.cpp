/*
 * Turns the pointer's presses, moves and releases into changes on the game's controls. A press
 * decides once what was hit and keeps it in found_, with held_ or list_ pointing at the object;
 * move and release then work from that stored result and do nothing without a press before them.
 * The release looks at the scene again before it acts, since it may have changed meanwhile, and
 * then clears the held state. The wheel needs no press: it scrolls whichever list is open.
 */
#include "engine/pointer_router.h"

#include <cmath>

#include "engine/dropdown_popup.h"
#include "engine/engine.h"
#include "platform/widgets.h"

namespace engine {

using platform::Object;
using platform::Vec2;

namespace {
// Farther than this from the press (canvas units) the pointer drags rather than taps.
constexpr float kDragDistance = 24;

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

void setPressed(Object* o, bool pressed) {
    if (!o) return;
    if (auto* button = o->get<platform::Button>()) button->pressed = pressed;
}

// The x of the point becomes a share of the slider's width: with the left edge at 100 and a width
// of 200, x = 150 gives 0.25. Points past the ends give shares below 0 or above 1, handed to
// setValue as they are. Objects without a slider are left alone, so callers need not check.
void dragSlider(Engine& engine, Object& o, Vec2 p) {
    auto* slider = o.get<platform::Slider>();
    if (!slider) return;
    platform::Rect r = o.worldRect();
    float v = r.size.x > 0 ? (p.x - r.left()) / r.size.x : 0;
    engine.dispatch([&] { slider->setValue(v); });
}
}  // namespace

// The button must be let up before held_ is emptied, as held_ is the only way back to it.
void PointerRouter::clearHeld() {
    setPressed(held_.get(), false);
    held_ = {};
    list_ = {};
    found_ = TapOutcome::Nothing;
    down_ = false;
    dragged_ = false;
}

void PointerRouter::press(Vec2 p) {
    // A press may come without a release of the one before; this keeps the earlier button from
    // staying pressed.
    clearHeld();
    down_ = true;
    pressPoint_ = p;
    if (Object* control = openDropdown(engine_))
        pressList(*control, p);
    else if (engine_.tapLayerUp())
        found_ = TapOutcome::FullScreen;
    else
        pressControl(p);
}

void PointerRouter::pressList(Object& control, Vec2 p) {
    auto& dropdown = *control.get<platform::Dropdown>();
    found_ = TapOutcome::List;
    if (layoutPopup(control, dropdown).area.contains(p)) {
        list_ = &control;
        pressScroll_ = clampedScroll(dropdown, dropdown.scroll);
        return;
    }
    // On the drop-down itself the release closes the list as a tap on the control does.
    if (engine_.hitTest(p) == &control) {
        held_ = &control;
        found_ = TapOutcome::Control;
        return;
    }
    dropdown.open = false;
}

void PointerRouter::pressControl(Vec2 p) {
    Object* target = engine_.hitTest(p);
    if (!target) return;
    found_ = TapOutcome::Control;
    held_ = target;
    setPressed(target, true);
    dragSlider(engine_, *target, p);
}

void PointerRouter::move(Vec2 p) {
    if (!down_) return;
    // Once set, this stays set until the press ends, so going back to the starting point does not
    // make a drag a tap again.
    if (distance(p, pressPoint_) > kDragDistance) dragged_ = true;
    if (Object* control = list_.get()) {
        scrollList(*control, p);
    } else if (Object* target = held_.get()) {
        dragSlider(engine_, *target, p);
        setPressed(target, engine_.hitTest(p) == target);
    }
}

void PointerRouter::scrollList(Object& control, Vec2 p) {
    auto* dropdown = control.get<platform::Dropdown>();
    if (!dropdown) return;
    float rowH = control.size().y > 0 ? control.size().y : 100;
    // Rows are counted from where the press began, not from the last move, so rounding cannot add
    // up. With rows 80 high, a move of 180 is 2.25 rows and scrolls 2.
    int rows = static_cast<int>(std::lround((p.y - pressPoint_.y) / rowH));
    dropdown->scroll = clampedScroll(*dropdown, pressScroll_ + rows);
}

TapOutcome PointerRouter::release(Vec2 p) {
    if (!down_) return TapOutcome::Nothing;
    TapOutcome outcome = found_;
    if (found_ == TapOutcome::Control)
        outcome = releaseControl(p);
    else if (found_ == TapOutcome::List)
        outcome = releaseList(p);
    else if (found_ == TapOutcome::FullScreen && !dragged_)
        engine_.tapLayersTake(p);
    clearHeld();
    return outcome;
}

// The finger may have slid off, or the control gone or been covered while it was held.
TapOutcome PointerRouter::releaseControl(Vec2 p) {
    Object* target = held_.get();
    if (!target || engine_.hitTest(p) != target) return TapOutcome::Nothing;
    // An ad that came up while the finger was down takes the release instead.
    if (!engine_.tapSpot({target, p})) return TapOutcome::FullScreen;
    return TapOutcome::Control;
}

TapOutcome PointerRouter::releaseList(Vec2 p) {
    Object* control = list_.get();
    // list_ is empty when the press landed outside the list; that press is still reported as the
    // list's.
    if (!control || dragged_) return TapOutcome::List;
    auto* dropdown = control->get<platform::Dropdown>();
    if (!dropdown || !dropdown->open) return TapOutcome::List;
    if (auto option = optionAt(layoutPopup(*control, *dropdown), p))
        engine_.dispatch([&] { dropdown->pick(*option); });
    return TapOutcome::List;
}

void PointerRouter::wheel(int rowsDown) {
    Object* control = openDropdown(engine_);
    if (!control) return;
    auto& dropdown = *control->get<platform::Dropdown>();
    // The stored scroll may be out of range, so it is clamped before the step too. If the limit
    // were 4 and the stored value 9, a step of -1 gives 3, where clamping only afterwards would
    // give 4.
    dropdown.scroll = clampedScroll(dropdown, clampedScroll(dropdown, dropdown.scroll) + rowsDown);
}

}  // namespace engine
