#pragma once

namespace platform {

// Positions are in the parent's units, y pointing up, measured from the parent's centre.
struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
};

// Axis-aligned rectangle given by its centre and its full size.
struct Rect {
    Vec2 center;
    Vec2 size;
    float left() const { return center.x - size.x / 2; }
    float right() const { return center.x + size.x / 2; }
    float bottom() const { return center.y - size.y / 2; }
    float top() const { return center.y + size.y / 2; }
    bool contains(Vec2 p) const {
        return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top();
    }
};

// The logical portrait canvas every scene is laid out on.
inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

}  // namespace platform
