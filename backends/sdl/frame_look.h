#pragma once

#include <vector>

#include "backends/sdl/draw_list.h"
#include "backends/sdl/letterbox.h"

namespace engine {
class Engine;
}

namespace sdl {

// What one frame puts on the screen: the scene's draw list, the GUI pass (with the pixels of
// its small textures, which may change in place or be made anew where a freed one lived)
// and the output size. A frame that looks
// like the last one presented needs no drawing and no present.
struct FrameLook {
    struct GuiItem {
        platform::Color tint;
        float x, y, width, height;
        bool textured;
        int textureWidth, textureHeight;
        std::vector<platform::Color> pixels;
    };
    std::vector<DrawItem> items;
    std::vector<GuiItem> gui;
    int outputWidth = 0, outputHeight = 0;
};

FrameLook lookOf(std::vector<DrawItem> items, const engine::Engine& engine, const Letterbox& box);
bool sameLook(const FrameLook& a, const FrameLook& b);
bool sameItem(const DrawItem& a, const DrawItem& b);
// Whether the GUI passes of two frames draw the same.
bool sameGui(const FrameLook& a, const FrameLook& b);

}  // namespace sdl
