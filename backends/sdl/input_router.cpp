/*
 * SDL events become canvas points and drive one gesture at a time. The event handler converts the
 * coordinates and calls press, move or release, which share the held control, the list that took
 * the press, the press point and the down and dragged flags. The press decides who owns the
 * gesture, later moves and the release act on that owner, and clearing the state ends it. A move
 * or release with no press before it does nothing. The wheel and the back key work outside this
 * state.
 */
#include "backends/sdl/input_router.h"

#include <cmath>

#include "backends/sdl/dropdown_popup.h"
#include "engine/engine.h"
#include "platform/widgets.h"

namespace sdl {

using platform::Object;
using platform::Vec2;

namespace {
// Farther than this from the press (canvas units) the pointer drags rather than taps.
constexpr float kDragDistance = 24;

float distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Touches arrive as finger events; their mouse copies are left out so that a tap acts once.
bool leftMouseButton(const SDL_MouseButtonEvent& e) {
    return e.button == SDL_BUTTON_LEFT && e.which != SDL_TOUCH_MOUSEID;
}

// Takes null and objects without a Button and does nothing for them, so callers can pass on
// whatever a hit test or a held reference gave.
void setPressed(Object* o, bool pressed) {
    if (!o) return;
    if (auto* button = o->get<platform::Button>()) button->pressed = pressed;
}

void dragSlider(engine::Engine& engine, Object& o, Vec2 p) {
    auto* slider = o.get<platform::Slider>();
    if (!slider) return;
    platform::Rect r = o.worldRect();
    // The value is the pointer's share of the width: with the left edge at -100 and a width of
    // 200, a pointer at 50 gives 0.75. Past either end it goes below 0 or above 1 and is handed to
    // setValue like that. A slider without width gives 0 instead of a division by zero.
    float v = r.size.x > 0 ? (p.x - r.left()) / r.size.x : 0;
    engine.dispatch([&] { slider->setValue(v); });
}
}  // namespace

void InputRouter::clearHeld() {
    // The button is shown released before the reference is dropped, as nothing here could reach it
    // afterwards.
    setPressed(held_.get(), false);
    held_ = {};
    list_ = {};
    down_ = false;
    dragged_ = false;
}

void InputRouter::press(engine::Engine& engine, Vec2 p) {
    // A second press before the release, such as another finger, replaces the first gesture, whose
    // control then gets no tap.
    clearHeld();
    down_ = true;
    pressPoint_ = p;
    if (Object* control = openDropdown(engine)) {
        pressList(engine, *control, p);
        return;
    }
    Object* target = engine.hitTest(p);
    held_ = target;
    setPressed(target, true);
    if (target) dragSlider(engine, *target, p);
}

// `control` must carry a Dropdown, as it is dereferenced unchecked.
void InputRouter::pressList(engine::Engine& engine, Object& control, Vec2 p) {
    auto& dropdown = *control.get<platform::Dropdown>();
    if (layoutPopup(control, dropdown).area.contains(p)) {
        list_ = &control;
        // Moves count rows from this scroll, not from the last one set, so rounding does not add
        // up during a drag.
        pressScroll_ = clampedScroll(dropdown, dropdown.scroll);
        return;
    }
    // A press off the list closes it; on the drop-down itself the tap closes it as well.
    if (engine.hitTest(p) == &control) {
        // The list stays open until the release taps the control. If the pointer has left it by
        // then, no tap is sent.
        held_ = &control;
        return;
    }
    // Neither reference is set here, so the release of this press taps no control underneath.
    dropdown.open = false;
}

void InputRouter::move(engine::Engine& engine, Vec2 p) {
    if (!down_) return;
    // Once set, this lasts until the gesture ends: returning to the press point does not turn a
    // drag back into a tap.
    if (distance(p, pressPoint_) > kDragDistance) dragged_ = true;
    if (Object* control = list_.get()) {
        if (auto* dropdown = control->get<platform::Dropdown>()) {
            float rowH = control->size().y > 0 ? control->size().y : 100;
            // Canvas y grows upward, so dragging up moves on through the list: with rows 100 high,
            // 130 units up rounds to one row, and a scroll of 2 at the press becomes 3 before
            // clamping.
            int rows = static_cast<int>(std::lround((p.y - pressPoint_.y) / rowH));
            dropdown->scroll = clampedScroll(*dropdown, pressScroll_ + rows);
        }
        return;
    }
    if (Object* target = held_.get()) {
        dragSlider(engine, *target, p);
        // The control stays held while the pointer is off it, so its button shows pressed again
        // when the pointer comes back.
        setPressed(target, engine.hitTest(p) == target);
    }
}

void InputRouter::releaseList(engine::Engine& engine, Vec2 p) {
    Object* control = list_.get();
    if (!control || dragged_) return;
    auto* dropdown = control->get<platform::Dropdown>();
    // The list may have been closed since the press, so its state is checked again before a row is
    // picked.
    if (!dropdown || !dropdown->open) return;
    if (auto option = optionAt(layoutPopup(*control, *dropdown), p))
        engine.dispatch([&] { dropdown->pick(*option); });
}

void InputRouter::release(engine::Engine& engine, Vec2 p) {
    if (!down_) return;
    if (list_.get()) {
        releaseList(engine, p);
    } else if (Object* target = held_.get()) {
        // The dragged flag is not asked here: a held control gets its tap however far the pointer
        // went, if it ends over that control.
        if (engine.hitTest(p) == target) engine.tap(p);
    } else if (!dragged_ && !engine.hitTest(p)) {
        // No control under the finger, but a full-screen ad and its close control may be.
        engine.tapLayersTake(p);
    }
    clearHeld();
}

void InputRouter::wheel(engine::Engine& engine, int rowsDown) {
    Object* control = openDropdown(engine);
    if (!control) return;
    auto& dropdown = *control->get<platform::Dropdown>();
    // The stored scroll is clamped before the step as well. If the largest scroll were 5 and 9
    // were stored, one row up gives 4 at once, where 9 - 1 clamped would only give 5.
    dropdown.scroll = clampedScroll(dropdown, clampedScroll(dropdown, dropdown.scroll) + rowsDown);
}

void InputRouter::backKey(engine::Engine& engine) {
    if (engine.device().platform == platform::RunningPlatform::Android)
        engine.device().backPressed = true;
}

void InputRouter::handle(const SDL_Event& event, engine::Engine& engine, const Letterbox& box,
                         float pointScale) {
    // Mouse positions are window coordinates and finger positions are fractions of the window.
    // With a `pointScale` of 2, a mouse x of 100 is pixel 200; on an output 1080 wide, a finger x
    // of 0.5 is pixel 540.
    auto mouse = [&](int x, int y) { return box.toCanvas(x * pointScale, y * pointScale); };
    auto finger = [&](float x, float y) {
        return box.toCanvas(x * box.outputWidth(), y * box.outputHeight());
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (leftMouseButton(event.button)) press(engine, mouse(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                move(engine, mouse(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (leftMouseButton(event.button))
                release(engine, mouse(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            press(engine, finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            move(engine, finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            release(engine, finger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_MOUSEWHEEL:
            // Only the sign counts, so each wheel event moves one row at most.
            wheel(engine, event.wheel.y > 0 ? -1 : event.wheel.y < 0 ? 1 : 0);
            break;
        case SDL_KEYDOWN:
            // Desktop keyboards have no back key: Escape stands in for it when the build
            // plays the Android platform.
            if (!event.key.repeat &&
                (event.key.keysym.sym == SDLK_AC_BACK || event.key.keysym.sym == SDLK_ESCAPE))
                backKey(engine);
            break;
        default:
            break;
    }
}

}  // namespace sdl
