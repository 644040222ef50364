#pragma once

namespace engine {
class Engine;
}

namespace sdl {

// Whether this frame's GUI pass draws an opaque texture over the whole window (a full-screen
// ad): then nothing of the scene under it can be seen, and none of it need be looked at or
// painted.
bool guiCoversWindow(engine::Engine& engine);

}  // namespace sdl
