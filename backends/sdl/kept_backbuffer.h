#pragma once

#include <SDL.h>

#include <vector>

namespace sdl {

// Whether the window's back buffer still holds the frame presented last when the next one
// begins, so that a frame may repaint only what changed over it. Graphics systems differ:
// some copy the back buffer to the screen and keep it, some swap between buffers, some hand
// back undefined pixels. Nothing asks them reliably, so the first few frames that would
// repaint in part are checked: the back buffer read back just before a present must read
// the same when the next frame begins. Any difference, and every frame is painted whole
// from then on. Only a frame that changed in part is read back (what changes in part
// tends to go on doing so), so checking costs nothing while whole frames follow each other.
class KeptBackbuffer {
  public:
    // The frame is painted and about to be presented; `changedInPart` when only a part of it
    // differed from the frame before.
    void beforePresent(SDL_Renderer* renderer, bool changedInPart);
    // Asked at the start of a frame that would repaint in part.
    bool holdsLastFrame(SDL_Renderer* renderer);
    bool trusted() const { return state_ == State::Kept; }
    bool refused() const { return state_ == State::Lost; }

  private:
    enum class State { Unknown, Kept, Lost };
    static constexpr int kChecks = 4;
    bool readBack(SDL_Renderer* renderer, std::vector<Uint32>& pixels, int& w, int& h) const;

    State state_ = State::Unknown;
    int passed_ = 0;
    std::vector<Uint32> presented_;
    int width_ = 0, height_ = 0;
};

}  // namespace sdl
