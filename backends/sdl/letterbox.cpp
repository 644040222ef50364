/*
 * One scale and one offset, both fixed at construction, serve the conversions in either direction,
 * so toCanvas undoes toPixels for a point.
 */
#include "backends/sdl/letterbox.h"

#include <algorithm>

namespace sdl {

using platform::kCanvasHeight;
using platform::kCanvasWidth;

// Sizes below 1 are raised to 1, which keeps the scale above zero for the division in toCanvas.
Letterbox::Letterbox(int outputWidth, int outputHeight)
    : outputW_(std::max(1, outputWidth)), outputH_(std::max(1, outputHeight)) {
    // The smaller ratio makes both sides fit; the other side gets the bars.
    scale_ = std::min(outputW_ / kCanvasWidth, outputH_ / kCanvasHeight);
    float w = kCanvasWidth * scale_, h = kCanvasHeight * scale_;
    area_ = {(outputW_ - w) / 2, (outputH_ - h) / 2, w, h};
}

platform::Vec2 Letterbox::toPixels(platform::Vec2 p) const {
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
    // The window never starts larger than the canvas, nor below a tenth of it, even where that
    // exceeds the usable space.
    fit = std::clamp(fit, 0.1f, 1.0f);
    w = static_cast<int>(kCanvasWidth * fit);
    h = static_cast<int>(kCanvasHeight * fit);
}

}  // namespace sdl
