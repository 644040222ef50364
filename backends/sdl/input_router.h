#pragma once

#include <SDL.h>

#include "backends/sdl/letterbox.h"
#include "platform/object.h"

namespace engine {
class Engine;
}

namespace sdl {

// Turns presses, drags and releases of the mouse or a finger into the engine's taps.
// A press shows a button held; the release over the same control taps it (through
// Engine::tap, so the topmost shown control wins and clipped ones get nothing). A slider
// follows the pointer while held. An open drop-down list takes every press: a row picks,
// a drag or the wheel scrolls, a press elsewhere closes it. The back key counts only when
// the running platform is Android.
class InputRouter {
  public:
    // `pointScale`: output pixels per window coordinate (more than 1 on high-density screens).
    void handle(const SDL_Event& event, engine::Engine& engine, const Letterbox& box,
                float pointScale = 1);

    void press(engine::Engine& engine, platform::Vec2 canvasPoint);
    void move(engine::Engine& engine, platform::Vec2 canvasPoint);
    void release(engine::Engine& engine, platform::Vec2 canvasPoint);
    void wheel(engine::Engine& engine, int rowsDown);
    void backKey(engine::Engine& engine);

  private:
    void pressList(engine::Engine& engine, platform::Object& control, platform::Vec2 p);
    void releaseList(engine::Engine& engine, platform::Vec2 p);
    void clearHeld();

    platform::ObjectRef held_;  // the control under the press
    platform::ObjectRef list_;  // the drop-down whose list took the press
    platform::Vec2 pressPoint_;
    int pressScroll_ = 0;
    bool down_ = false;
    bool dragged_ = false;
};

}  // namespace sdl
