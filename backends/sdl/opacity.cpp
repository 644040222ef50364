/*
 * Settles opacity from the format where it can, and reads pixels only when an alpha mask leaves it
 * open.
 */
#include "backends/sdl/opacity.h"

namespace sdl {

bool wholeOpaque(SDL_Surface& surface) {
    Uint32 key;
    // SDL returns 0 here when a key is set.
    if (SDL_GetColorKey(&surface, &key) == 0) return false;
    const SDL_PixelFormat& format = *surface.format;
    if (format.palette) {
        for (int i = 0; i < format.palette->ncolors; i++)
            if (format.palette->colors[i].a != SDL_ALPHA_OPAQUE) return false;
        return true;
    }
    if (!format.Amask) return true;
    // The loop reads 32-bit pixels; another width or a failed lock counts as not opaque.
    if (format.BytesPerPixel != 4 || SDL_LockSurface(&surface) != 0) return false;
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; y++) {
        // The pitch counts bytes and may include padding.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface.pixels) + static_cast<size_t>(y) * surface.pitch);
        for (int x = 0; x < surface.w; x++)
            if ((row[x] & format.Amask) != format.Amask) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

}  // namespace sdl
