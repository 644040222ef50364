#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// A small texture made in code, RGB 8 bits a channel.
class Texture {
  public:
    Texture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    void setPixel(int x, int y, Color c);
    Color pixel(int x, int y) const;
    void apply() { version_++; }
    int version() const { return version_; }

  private:
    int width_, height_;
    std::vector<Color> pixels_;
    int version_ = 0;
};

// Immediate-mode GUI pass; valid only inside Component::onGui.
void guiSetColor(Color tint);
// Draws `texture` stretched over a screen rectangle in pixels (origin top left).
void guiDrawTexture(float x, float y, float width, float height, const Texture& texture);
int screenWidth();
int screenHeight();

}  // namespace platform
