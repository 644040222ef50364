#pragma once

#include <SDL.h>

#include <functional>

#include "app/options.h"

namespace engine {
class Engine;
struct DeviceState;
}  // namespace engine
namespace sdl {
class SdlBackend;
}

// What every port on SDL shares (the desktop window, Android).

// Network, language and platform as SDL and the system report them.
void readSdlDevice(engine::DeviceState& device);

// Whether the device is online, as the port finds out.
using NetworkProbe = std::function<bool()>;

// The clock the frame loop keeps time by, and its two ways of waiting.
class FrameClock {
  public:
    virtual ~FrameClock() = default;
    virtual Uint64 nowMs() = 0;
    virtual void sleepMs(Uint32 ms) = 0;
    // Returns early when input or a window event arrives.
    virtual void waitForInputMs(Uint32 ms) = 0;
};

// The player's frame loop on SDL's clock, until the game ends: a frame per display refresh
// (or about 60 a second without vertical sync or while minimised) while something moves,
// the network probed again every few seconds unless --offline holds it off. A frame that
// changed nothing on screen is followed by a sleep until the next input, delayed call,
// routine step, requested wake-up or network probe. Returns the exit status.
int playFrames(const Options& options, engine::Engine& engine, sdl::SdlBackend& backend,
               const NetworkProbe& network);
// The same loop on another clock (a simulated one in tests).
int playFrames(const Options& options, engine::Engine& engine, sdl::SdlBackend& backend,
               const NetworkProbe& network, FrameClock& clock);
