#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/draw_list.h"
#include "backends/sdl/frame_look.h"
#include "backends/sdl/gui_textures.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/picture_cache.h"
#include "backends/sdl/text_cache.h"

namespace engine {
class Engine;
}

namespace sdl {

// Paints one frame onto the renderer's current target: the letterbox bars, the scene tree,
// an open drop-down list, then the frame's GUI pass in output pixels. Afterwards it lets go
// of the pictures that are far out of sight.
class ScenePainter {
  public:
    ScenePainter(SDL_Renderer* renderer, const engine::Content& content, LogSink log);

    // `guiScale` maps the GUI pass's screen pixels onto the target (1 for the window).
    void paint(engine::Engine& engine, const Letterbox& box, float guiScale = 1);
    // Paints the window's frame unless it would look exactly as the one painted last;
    // returns whether it painted.
    bool paintIfChanged(engine::Engine& engine, const Letterbox& box);
    // The next frame is painted whatever it looks like (the window's pixels were lost).
    void repaintNext() { painted_.reset(); }
    PictureCache& pictures() { return pictures_; }
    // The renderer lost its device and with it every texture's pixels: all are made again.
    void forgetTextures();
    // Paints `items` in place of the scene's own list (what the frame looks like without one
    // of them, say), then the GUI pass.
    void paintList(const std::vector<DrawItem>& items, engine::Engine& engine, const Letterbox& box,
                   float guiScale);

  private:
    void paintItem(const DrawItem& item, const Letterbox& box);
    void paintPicture(const DrawItem& item, const SDL_FRect& dst);
    void paintText(const DrawItem& item, const Letterbox& box, const SDL_FRect& dst);
    void paintGui(engine::Engine& engine, float scale);
    void setClip(const platform::Rect& clip, const Letterbox& box);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    DrawList list_;
    TextCache texts_;
    GuiTextures gui_;
    std::optional<FrameLook> painted_;
};

}  // namespace sdl
