/*
 * Translates one SDL event into at most one engine event and keeps no state between calls. The
 * event type picks the mouse or finger path, and both bring their point to output pixels before
 * the letterbox maps it to the canvas. They differ in their units: window coordinates for the
 * mouse, fractions for fingers.
 */
#include "backends/sdl/input_events.h"

namespace sdl {

using engine::InputEvent;

namespace {
// SDL marks the mouse events it makes from touches with SDL_TOUCH_MOUSEID; the finger events
// already report those touches.
bool leftMouseButton(const SDL_MouseButtonEvent& e) {
    return e.button == SDL_BUTTON_LEFT && e.which != SDL_TOUCH_MOUSEID;
}

bool backKey(const SDL_KeyboardEvent& e) {
    // Holding the key down sends repeats, which would otherwise go back several steps for one
    // press.
    return !e.repeat && (e.keysym.sym == SDLK_AC_BACK || e.keysym.sym == SDLK_ESCAPE);
}

std::optional<InputEvent> mouseEvent(const SDL_Event& event, const Letterbox& box, float scale) {
    // At a scale of 2, window point (100, 50) is output pixel (200, 100), the unit toCanvas
    // expects.
    auto at = [&](int x, int y) { return box.toCanvas(x * scale, y * scale); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (!leftMouseButton(event.button)) break;
            return InputEvent::press(at(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return InputEvent::move(at(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONUP:
            if (!leftMouseButton(event.button)) break;
            return InputEvent::release(at(event.button.x, event.button.y));
        default:
            break;
    }
    return std::nullopt;
}

// Fingers come as fractions of the output.
std::optional<InputEvent> fingerEvent(const SDL_Event& event, const Letterbox& box) {
    // A fraction of 0.5 on an output 1080 pixels wide is pixel 540; pointScale plays no part here.
    platform::Vec2 p =
        box.toCanvas(event.tfinger.x * box.outputWidth(), event.tfinger.y * box.outputHeight());
    switch (event.type) {
        case SDL_FINGERDOWN:
            return InputEvent::press(p);
        case SDL_FINGERMOTION:
            return InputEvent::move(p);
        case SDL_FINGERUP:
            return InputEvent::release(p);
        default:
            return std::nullopt;
    }
}
}  // namespace

std::optional<InputEvent> inputEvent(const SDL_Event& event, const Letterbox& box,
                                     float pointScale) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
            return mouseEvent(event, box, pointScale);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return fingerEvent(event, box);
        case SDL_MOUSEWHEEL:
            // Only the direction is kept, so a jump of 3 counts like 1. SDL's positive y is a
            // scroll up, hence -1; a purely sideways scroll still gives an event, with 0.
            return InputEvent::wheel(event.wheel.y > 0 ? -1 : event.wheel.y < 0 ? 1 : 0);
        case SDL_KEYDOWN:
            if (backKey(event.key)) return InputEvent::of(InputEvent::Kind::Back);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace sdl
