#pragma once

#include <SDL.h>

#include <optional>

#include "backends/sdl/draw_list.h"
#include "backends/sdl/frame_look.h"
#include "backends/sdl/gui_textures.h"
#include "backends/sdl/kept_backbuffer.h"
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
    // returns whether it painted. Where only a small part changed (a turning mark, a
    // blinking notice) and the window keeps its last frame, only that part is painted again,
    // every item over it clipped to it: the same pixels as painting the whole frame.
    bool paintIfChanged(engine::Engine& engine, const Letterbox& box);
    // Called between painting the window's frame and presenting it.
    void beforePresent() { kept_.beforePresent(renderer_, changedInPart_); }
    // The part the last painted frame painted again, or nothing when it painted whole.
    const std::optional<SDL_Rect>& lastRepaintedPart() const { return repainted_; }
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
    void paintPart(const FrameLook& look, engine::Engine& engine, const Letterbox& box,
                   const SDL_Rect& part);
    void endFrame(engine::Engine& engine);
    // Paints an item where it can show: within `within` (or the whole window), and only in
    // the rows that opaque items drawn after it leave uncovered.
    void paintShowing(const std::vector<DrawItem>& items, size_t index, const Letterbox& box,
                      const SDL_Rect* within);
    // `within`: the part of the window being painted again, or null for the whole.
    void paintItem(const DrawItem& item, const Letterbox& box, const SDL_Rect* within = nullptr);
    void keepText(const DrawItem& item, const Letterbox& box);
    void paintPicture(const DrawItem& item, const SDL_FRect& dst);
    void paintText(const DrawItem& item, const Letterbox& box, const SDL_FRect& dst);
    void paintGui(engine::Engine& engine, float scale);
    // False when nothing of the frame is left to paint into.
    bool setClip(const platform::Rect& clip, const Letterbox& box, const SDL_Rect* within);

    SDL_Renderer* renderer_;
    PictureCache pictures_;
    DrawList list_;
    TextCache texts_;
    GuiTextures gui_;
    std::optional<FrameLook> painted_;
    KeptBackbuffer kept_;
    bool changedInPart_ = false;
    std::optional<SDL_Rect> repainted_;
};

}  // namespace sdl
