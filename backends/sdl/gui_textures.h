#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/gui.h"

namespace sdl {

// Renderer copies of the small textures that game code makes for the GUI pass, refreshed
// whenever their pixels differ from the copy (a texture made where a freed one lived must
// not inherit its picture) and freed when a frame no longer draws them.
class GuiTextures {
  public:
    explicit GuiTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GuiTextures();
    GuiTextures(const GuiTextures&) = delete;
    GuiTextures& operator=(const GuiTextures&) = delete;

    SDL_Texture* texture(const platform::Texture& source);
    void endFrame();
    void clear();

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<platform::Color> pixels;
        bool used = true;
    };
    void upload(const platform::Texture& source, Entry& entry);
    static std::vector<platform::Color> pixelsOf(const platform::Texture& source);

    SDL_Renderer* renderer_;
    std::map<const platform::Texture*, Entry> entries_;
};

}  // namespace sdl
