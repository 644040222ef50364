#pragma once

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

// The player's frame loop on SDL's clock, until the game ends: a frame per display refresh
// (or about 60 a second without vertical sync or while minimised), the network probed again
// every few seconds unless --offline holds it off. Returns the exit status.
int playFrames(const Options& options, engine::Engine& engine, sdl::SdlBackend& backend,
               const NetworkProbe& network);
