// What the player and the system did, as the backend reported it, reaching the game.
#include "engine/engine.h"

namespace engine {

void Engine::takeInput() {
    for (const InputEvent& event : backend_.pollEvents()) input(event);
}

void Engine::input(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Press:
            pointer_.press(event.point);
            break;
        case InputEvent::Kind::Move:
            pointer_.move(event.point);
            break;
        case InputEvent::Kind::Release:
            pointer_.release(event.point);
            break;
        case InputEvent::Kind::Wheel:
            pointer_.wheel(event.rowsDown);
            break;
        case InputEvent::Kind::Back:
            // Only a phone has the key; elsewhere the key that stands in for it means nothing.
            if (device_.platform == platform::RunningPlatform::Android) device_.backPressed = true;
            break;
        case InputEvent::Kind::Paused:
        case InputEvent::Kind::Resumed:
            setPaused(event.kind == InputEvent::Kind::Paused);
            break;
        case InputEvent::Kind::Quit:
            requestQuit();
            break;
    }
}

TapOutcome Engine::tapLikeAFinger(platform::Vec2 point) {
    pointer_.press(point);
    return pointer_.release(point);
}

}  // namespace engine
