#pragma once

#include "platform/geometry.h"

namespace sdl {

// A rectangle in output pixels, origin top left, y down.
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(float px, float py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
};

// The strips along the window's edges that the system covers (a phone's status bar,
// cutout, gesture bar), in output pixels.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;
    Insets scaled(float by) const { return {left * by, top * by, right * by, bottom * by}; }
};

// Where the fixed portrait canvas sits in the window: as large as fits inside the safe area
// (the window less its insets), centred there, with bars on the two sides that are left over.
class Letterbox {
  public:
    Letterbox() = default;
    Letterbox(int outputWidth, int outputHeight, const Insets& insets = {});

    int outputWidth() const { return outputW_; }
    int outputHeight() const { return outputH_; }
    float scale() const { return scale_; }
    PixelRect canvasArea() const { return area_; }

    // Canvas units (y up, origin at the centre) to output pixels and back.
    platform::Vec2 toPixels(platform::Vec2 canvasPoint) const;
    platform::Vec2 toCanvas(float px, float py) const;
    PixelRect toPixels(const platform::Rect& canvasRect) const;

  private:
    int outputW_ = static_cast<int>(platform::kCanvasWidth);
    int outputH_ = static_cast<int>(platform::kCanvasHeight);
    float scale_ = 1;
    PixelRect area_{0, 0, platform::kCanvasWidth, platform::kCanvasHeight};
};

// The window size to start with: the largest portrait window of the canvas's shape that
// fits in `usableW` x `usableH` (the desktop less its panels).
void startingWindowSize(int usableW, int usableH, int& w, int& h);

}  // namespace sdl
