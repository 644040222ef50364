#pragma once

#include "platform/geometry.h"

namespace engine {

// What a backend read from the player and the system, in the engine's terms: pointer
// presses, moves and releases at points of the logical canvas (a mouse button and a finger
// alike), the wheel, the back key, the app leaving and coming back, and the request to quit.
// A backend only reports these; the engine acts on them in the order they came.
struct InputEvent {
    enum class Kind { Press, Move, Release, Wheel, Back, Paused, Resumed, Quit };
    Kind kind;
    platform::Vec2 point{};  // Press, Move, Release
    int rowsDown = 0;        // Wheel: rows down, negative for up

    static InputEvent press(platform::Vec2 p) { return {Kind::Press, p}; }
    static InputEvent move(platform::Vec2 p) { return {Kind::Move, p}; }
    static InputEvent release(platform::Vec2 p) { return {Kind::Release, p}; }
    static InputEvent wheel(int rowsDown) { return {Kind::Wheel, {}, rowsDown}; }
    static InputEvent of(Kind kind) { return {kind}; }
};

}  // namespace engine
