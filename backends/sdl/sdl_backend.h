#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/background_state.h"
#include "backends/sdl/deferred_audio.h"
#include "backends/sdl/letterbox.h"
#include "backends/sdl/mixer_audio.h"
#include "backends/sdl/scene_painter.h"
#include "engine/backend.h"
#include "engine/content.h"

namespace sdl {

struct WindowConfig {
    std::string contentDir;
    // How the content's files are reached (plain files; assets in an Android package).
    std::shared_ptr<const engine::ContentFiles> contentFiles = engine::folderFiles();
    bool vsync = true;
    // Called once, right after the first frame has been presented (start-up timing).
    std::function<void()> firstFramePresented;
    // Every frame drawn and presented, changed or not (the still-screen benchmark's yardstick).
    bool redrawAlways = false;
    // The strips of the window the system covers, in window points, asked before every
    // frame; the canvas stays clear of them. None on a desktop.
    std::function<Insets()> safeArea;
};

// The window frontend: a resizable window with the portrait canvas letterboxed in it (F11
// toggles fullscreen), drawing through SDL_Renderer (hardware when there is some, else the
// software renderer), input, sound and links. Throws std::runtime_error when no window can
// be opened. The sound device is opened once the first frame is on screen; what the game
// asks to hear before then starts at that moment.
class SdlBackend : public engine::Backend {
  public:
    explicit SdlBackend(const WindowConfig& config);
    ~SdlBackend() override;

    std::vector<engine::InputEvent> pollEvents() override;
    void present(engine::Engine& engine) override;
    engine::AudioDevice& audio() override { return *audio_; }
    void openUrl(const std::string& url) override;
    void appPaused(bool paused) override;
    int screenWidth() const override { return box_.outputWidth(); }
    int screenHeight() const override { return box_.outputHeight(); }
    platform::Vec2 canvasToScreen(platform::Vec2 p) const override { return box_.toPixels(p); }
    platform::Vec2 screenToCanvas(platform::Vec2 px) const override {
        return box_.toCanvas(px.x, px.y);
    }

    // Draws the engine's current state at canvas size into a PNG file; false (and logs)
    // when that fails.
    bool saveScreenshot(engine::Engine& engine, const std::string& file);
    bool minimised() const { return background_.minimised(); }
    // A frame that changed nothing on screen is not drawn or presented again.
    bool presentedLastFrame() const { return presented_; }
    long presentCount() const { return presents_; }
    // The part of the window the last presented frame painted again, in output pixels;
    // nothing when it was painted whole.
    const std::optional<SDL_Rect>& lastRepaintedPart() const {
        return painter_->lastRepaintedPart();
    }
    SDL_Renderer* renderer() const { return renderer_; }
    // The next frame is drawn and presented even if it changed nothing (measuring drawing).
    void redrawNext() { painter_->repaintNext(); }
    // Sleeps up to `ms`, waking early when input or a window event arrives.
    void waitForEvents(Uint32 ms);
    bool vsynced() const { return vsync_; }
    std::string rendererName() const;
    PictureCache& pictures() { return painter_->pictures(); }
    SDL_Window* window() const { return window_; }
    // The mixer, once the first frame was presented; null before.
    MixerAudio* mixer() const { return mixer_; }
    const engine::Content& content() const { return content_; }

  private:
    void openWindow();
    void openRenderer(bool vsync);
    void windowEvent(const SDL_WindowEvent& event, std::vector<engine::InputEvent>& out);
    void systemEvent(const SDL_Event& event, std::vector<engine::InputEvent>& out);
    void toggleFullscreen();
    void refreshLetterbox();
    float pointScale() const;
    void closeAll();

    engine::Content content_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    Letterbox box_;
    std::unique_ptr<ScenePainter> painter_;
    MixerAudio* mixer_ = nullptr;  // owned by audio_ once it is open
    std::unique_ptr<DeferredAudio> audio_;
    std::function<void()> firstFrame_;
    std::function<Insets()> safeArea_;
    BackgroundState background_;
    bool redrawAlways_ = false;
    bool presented_ = false;
    long presents_ = 0;
};

}  // namespace sdl
