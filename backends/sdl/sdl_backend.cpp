#include "backends/sdl/sdl_backend.h"

#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <stdexcept>

#include "backends/sdl/input_events.h"
#include "engine/engine.h"

namespace sdl {

namespace {
// Decoded pictures are large blocks that come and go as the view moves. Left to itself the
// C library soon serves such blocks from its heap, where freed ones are not given back;
// mapped one by one they return to the system the moment a picture is released.
void keepLargeBlocksMapped() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

#ifdef __ANDROID__
constexpr bool kFocusSendsAppAway = false;
#else
constexpr bool kFocusSendsAppAway = true;
#endif

std::runtime_error sdlFailure(const std::string& what) {
    return std::runtime_error(what + ": " + SDL_GetError());
}

engine::InputEvent pauseEvent(bool away) {
    return engine::InputEvent::of(away ? engine::InputEvent::Kind::Paused
                                       : engine::InputEvent::Kind::Resumed);
}
}  // namespace

SdlBackend::SdlBackend(const WindowConfig& config)
    : content_(config.contentDir, config.contentFiles),
      firstFrame_(config.firstFramePresented),
      safeArea_(config.safeArea),
      background_(kFocusSendsAppAway),
      redrawAlways_(config.redrawAlways) {
    keepLargeBlocksMapped();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive once, as fingers
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Read when the window is made, where the system can turn it (Android, iOS): upright only.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw sdlFailure("cannot start SDL video");
    // A constructor that throws runs no destructor: what was opened so far is closed here.
    try {
        openWindow();
        openRenderer(config.vsync);
        refreshLetterbox();
        painter_ = std::make_unique<ScenePainter>(renderer_, content_, engineErrorLog());
        audio_ = std::make_unique<DeferredAudio>([this] {
            auto mixer = std::make_unique<MixerAudio>(content_, engineErrorLog());
            mixer_ = mixer.get();
            return mixer;
        });
    } catch (...) {
        closeAll();
        throw;
    }
}

SdlBackend::~SdlBackend() {
    closeAll();
}

void SdlBackend::closeAll() {
    mixer_ = nullptr;
    audio_.reset();
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

// A phone holds the game upright and gives it the whole screen (the system bars hidden, the
// canvas clear of the cutout and the gesture strip); a desktop window can be resized, and a
// browser's canvas is sized by its page.
void SdlBackend::openWindow() {
    SDL_Rect usable{0, 0, 1080, 1920};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1280};
    int w, h;
    startingWindowSize(usable.w, usable.h, w, h);
#ifdef __ANDROID__
    const Uint32 shape = SDL_WINDOW_FULLSCREEN_DESKTOP;
#else
    const Uint32 shape = SDL_WINDOW_RESIZABLE;
#endif
    window_ = SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               shape | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw sdlFailure("cannot open a window");
}

void SdlBackend::openRenderer(bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    renderer_ = SDL_CreateRenderer(window_, -1, flags | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!renderer_) {
        SDL_Log("no hardware renderer (%s): drawing in software", SDL_GetError());
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) throw sdlFailure("cannot draw in the window");
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "?";
}

// The insets come in window points, the letterbox works in output pixels. Insets that change
// with the window's size unchanged move the canvas: the next frame is drawn anew.
void SdlBackend::refreshLetterbox() {
    int w = 0, h = 0, windowW = 1, windowH = 1;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &windowW, &windowH);
    Insets insets =
        safeArea_ ? safeArea_().scaled(static_cast<float>(w) / std::max(1, windowW)) : Insets{};
    PixelRect before = box_.canvasArea();
    box_ = Letterbox(w, h, insets);
    PixelRect after = box_.canvasArea();
    if (painter_ && (before.x != after.x || before.y != after.y || before.w != after.w))
        painter_->repaintNext();
}

// Read for every event: a resize or a move to a screen of another density earlier in the
// same batch changes it.
float SdlBackend::pointScale() const {
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    return static_cast<float>(box_.outputWidth()) / std::max(1, windowW);
}

std::vector<engine::InputEvent> SdlBackend::pollEvents() {
    // The output can change size with no size event of its own: a move to a screen of another
    // density, or a fullscreen switch the window manager finishes later.
    refreshLetterbox();
    std::vector<engine::InputEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
            if (!event.key.repeat) toggleFullscreen();
        } else if (auto input = inputEvent(event, box_, pointScale())) {
            out.push_back(*input);
        } else {
            systemEvent(event, out);
        }
    }
    return out;
}

void SdlBackend::systemEvent(const SDL_Event& event, std::vector<engine::InputEvent>& out) {
    switch (event.type) {
        case SDL_QUIT:
            out.push_back(engine::InputEvent::of(engine::InputEvent::Kind::Quit));
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window, out);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            if (auto away = background_.onAppEvent(event.type)) out.push_back(pauseEvent(*away));
            break;
        case SDL_RENDER_DEVICE_RESET:
            painter_->forgetTextures();
            break;
        case SDL_RENDER_TARGETS_RESET:
            painter_->repaintNext();
            break;
        case SDL_AUDIODEVICEREMOVED:
            if (!event.adevice.iscapture && mixer_) mixer_->deviceRemoved();
            break;
        default:
            break;
    }
}

// Shown again, uncovered, resized or moved: what the window showed may be gone.
void SdlBackend::windowEvent(const SDL_WindowEvent& event, std::vector<engine::InputEvent>& out) {
    refreshLetterbox();
    painter_->repaintNext();
    if (auto away = background_.onWindowEvent(event.event)) out.push_back(pauseEvent(*away));
}

// Every way the app leaves reaches here through the engine: the window's own events, a
// script's `background`, an ad that covers the app.
void SdlBackend::appPaused(bool paused) {
    audio_->pauseAll(paused);
}

void SdlBackend::toggleFullscreen() {
    bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    refreshLetterbox();
}

void SdlBackend::present(engine::Engine& engine) {
    if (redrawAlways_) painter_->repaintNext();
    presented_ = painter_->paintIfChanged(engine, box_);
    if (!presented_) return;
    painter_->beforePresent();
    SDL_RenderPresent(renderer_);
    presents_++;
    if (firstFrame_) {
        auto announce = std::move(firstFrame_);
        firstFrame_ = nullptr;
        announce();
    }
    // Nothing heard needs to start before the first picture is on screen.
    audio_->open();
}

void SdlBackend::waitForEvents(Uint32 ms) {
    if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

void SdlBackend::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        engineErrorLog()("cannot open the link " + url + ": " + SDL_GetError());
}

bool SdlBackend::saveScreenshot(engine::Engine& engine, const std::string& file) {
    const int w = static_cast<int>(platform::kCanvasWidth),
              h = static_cast<int>(platform::kCanvasHeight);
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = target && shot && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        painter_->paint(engine, Letterbox(w, h), static_cast<float>(w) / box_.outputWidth());
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                                  shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    std::string why = SDL_GetError();
    if (ok && IMG_SavePNG(shot, file.c_str()) != 0) {
        ok = false;
        why = IMG_GetError();
    }
    if (!ok) engine.logError("cannot write the screenshot " + file + ": " + why);
    if (shot) SDL_FreeSurface(shot);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

}  // namespace sdl
