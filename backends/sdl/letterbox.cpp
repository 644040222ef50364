/*
 * Fits the canvas into the window and converts points between the two. The constructor derives one
 * scale and one area, and the conversions in both directions use them, so they undo each other
 * apart from rounding.
 */
#include "backends/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace sdl {

using platform::kCanvasHeight;
using platform::kCanvasWidth;

namespace {
// The safe area in output pixels; insets that leave less than a pixel are not kept to.
PixelRect safeArea(float w, float h, const Insets& in) {
    // Negative, infinite and NaN insets count as 0.
    auto side = [](float v) { return std::isfinite(v) ? std::max(0.0f, v) : 0.0f; };
    float left = side(in.left), top = side(in.top), right = side(in.right),
          bottom = side(in.bottom);
    // Each axis is judged alone and drops both its insets together: at width 100, insets of 60 and
    // 45 leave nothing, so both become 0. At least one pixel remains, which keeps the scale above
    // zero for the division in toCanvas.
    if (left + right > w - 1) left = right = 0;
    if (top + bottom > h - 1) top = bottom = 0;
    return {left, top, w - left - right, h - top - bottom};
}
}  // namespace

Letterbox::Letterbox(int outputWidth, int outputHeight, const Insets& insets)
    : outputW_(std::max(1, outputWidth)), outputH_(std::max(1, outputHeight)) {
    PixelRect safe = safeArea(static_cast<float>(outputW_), static_cast<float>(outputH_), insets);
    // The smaller ratio fits both ways; the larger would push the canvas out of the safe area.
    scale_ = std::min(safe.w / kCanvasWidth, safe.h / kCanvasHeight);
    float w = kCanvasWidth * scale_, h = kCanvasHeight * scale_;
    area_ = {safe.x + (safe.w - w) / 2, safe.y + (safe.h - h) / 2, w, h};
}

platform::Vec2 Letterbox::toPixels(platform::Vec2 p) const {
    // The y axis turns over here: the canvas's top edge, y = kCanvasHeight / 2, lands on area_.y.
    return {area_.x + (p.x + kCanvasWidth / 2) * scale_,
            area_.y + (kCanvasHeight / 2 - p.y) * scale_};
}

platform::Vec2 Letterbox::toCanvas(float px, float py) const {
    return {(px - area_.x) / scale_ - kCanvasWidth / 2,
            kCanvasHeight / 2 - (py - area_.y) / scale_};
}

PixelRect Letterbox::toPixels(const platform::Rect& r) const {
    platform::Vec2 topLeft = toPixels(platform::Vec2{r.left(), r.top()});
    return {topLeft.x, topLeft.y, r.size.x * scale_, r.size.y * scale_};
}

void startingWindowSize(int usableW, int usableH, int& w, int& h) {
    float fit = std::min(usableW * 0.9f / kCanvasWidth, usableH * 0.9f / kCanvasHeight);
    // Never larger than the canvas itself; the floor keeps the size from reaching zero when the
    // usable area is reported as 0.
    fit = std::clamp(fit, 0.1f, 1.0f);
    w = static_cast<int>(kCanvasWidth * fit);
    h = static_cast<int>(kCanvasHeight * fit);
}

}  // namespace sdl
