#pragma once

#include "engine/backend.h"

namespace sdl {

// What the window frontend plays its sound on: the engine's calls, the app's pause while it
// is away, and whether a source still sounds.
class AudioOutput : public engine::AudioDevice {
  public:
    virtual void pauseAll(bool paused) = 0;
    // Whether `source` has something still sounding (its clip or a one-shot).
    virtual bool sounding(int source) const = 0;
};

}  // namespace sdl
