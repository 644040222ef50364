/*
 * Finds out by comparing pixels whether the back buffer survives a present. beforePresent stores a
 * copy, and holdsLastFrame compares it with the buffer at the start of a later frame. Once the
 * state is Kept or Lost, neither reads pixels again.
 */
#include "backends/sdl/kept_backbuffer.h"

namespace sdl {

bool KeptBackbuffer::readBack(SDL_Renderer* renderer, std::vector<Uint32>& pixels, int& w,
                              int& h) const {
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    // ARGB8888 takes 4 bytes a pixel, so one Uint32 holds each and a row is w * 4 bytes.
    pixels.resize(static_cast<size_t>(w) * h);
    return SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                w * 4) == 0;
}

void KeptBackbuffer::beforePresent(SDL_Renderer* renderer, bool changedInPart) {
    presented_.clear();
    if (state_ != State::Unknown || !changedInPart) return;
    if (!readBack(renderer, presented_, width_, height_)) presented_.clear();
}

bool KeptBackbuffer::holdsLastFrame(SDL_Renderer* renderer) {
    if (state_ != State::Unknown) return state_ == State::Kept;
    std::vector<Uint32> now;
    int w = 0, h = 0;
    if (presented_.empty()) return false;  // nothing to compare with yet: paint whole
    if (!readBack(renderer, now, w, h) || w != width_ || h != height_) {
        presented_.clear();  // not comparable (the output changed size): paint whole
        return false;
    }
    bool same = now == presented_;
    // A copy serves one comparison only, as the next present replaces the frame it shows.
    presented_.clear();
    if (!same) {
        state_ = State::Lost;
        return false;
    }
    // The fourth match settles it; a mismatch before that settles it the other way.
    if (++passed_ >= kChecks) state_ = State::Kept;
    return true;
}

}  // namespace sdl
