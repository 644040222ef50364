// The yardstick for start-up time: the least an SDL2 program does to show the same window
// (same size rule, same renderer choice) with one cleared frame. With --picture it also
// draws one small picture stretched over the window, which is what makes a software OpenGL
// compile its texture drawing on the first present.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
void drawPicture(SDL_Renderer* renderer) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0x1B, 0x2A, 0x41));
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, t, nullptr, nullptr);
}
}  // namespace

int main(int argc, char** argv) {
    bool picture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect usable{0, 0, 720, 1280};
    SDL_GetDisplayUsableBounds(0, &usable);
    float fit = std::clamp(std::min(usable.w * 0.9f / 1080, usable.h * 0.9f / 1920), 0.1f, 1.0f);
    SDL_Window* window = SDL_CreateWindow(
        "Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(1080 * fit),
        static_cast<int>(1920 * fit), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (picture) drawPicture(renderer);
    SDL_RenderPresent(renderer);
    std::printf("first frame presented\n");
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
