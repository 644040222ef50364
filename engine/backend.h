#pragma once

#include <string>
#include <vector>

#include "engine/input_event.h"
#include "platform/geometry.h"
#include "platform/kinds.h"

namespace engine {

class Engine;

// Sound output. The headless backend records what would be heard; the window backend mixes.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // `source` identifies one audio source for the lifetime of the engine.
    virtual void play(int source, const platform::Clip& clip, bool loop, float volume) = 0;
    virtual void stop(int source) = 0;
    virtual void setVolume(int source, float volume) = 0;
    virtual void playOneShot(int source, const platform::Clip& clip, float volume) = 0;
};

// What differs between running in a window and running headless.
class Backend {
  public:
    virtual ~Backend() = default;
    // Reads input and window events; what the player and the system did comes back for the
    // engine to act on, in order, with pointer positions on the canvas.
    virtual std::vector<InputEvent> pollEvents() { return {}; }
    // Draws the scene and the frame's GUI pass.
    virtual void present(Engine& /*engine*/) {}
    virtual AudioDevice& audio() = 0;
    // The app went to the background or came back, whoever said so (the window, a script, an
    // ad that covers the app): what the backend plays must wait while it is away.
    virtual void appPaused(bool /*paused*/) {}
    virtual void openUrl(const std::string& url) = 0;
    virtual int screenWidth() const { return 1080; }
    virtual int screenHeight() const { return 1920; }
    // A point of the logical canvas on the screen, in the GUI pass's pixels (origin top
    // left, y down), and back. Taps reach the game on the canvas; what the GUI pass draws
    // (a full-screen ad's close control) is hit-tested in pixels through the same mapping.
    // Here the canvas fills the screen; a backend that letterboxes it says where it sits.
    virtual platform::Vec2 canvasToScreen(platform::Vec2 p) const {
        return {(p.x / platform::kCanvasWidth + 0.5f) * static_cast<float>(screenWidth()),
                (0.5f - p.y / platform::kCanvasHeight) * static_cast<float>(screenHeight())};
    }
    virtual platform::Vec2 screenToCanvas(platform::Vec2 px) const {
        return {(px.x / static_cast<float>(screenWidth()) - 0.5f) * platform::kCanvasWidth,
                (0.5f - px.y / static_cast<float>(screenHeight())) * platform::kCanvasHeight};
    }
};

}  // namespace engine
