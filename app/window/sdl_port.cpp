#include "app/window/sdl_port.h"

#include <algorithm>

#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {
constexpr float kLongestFrame = 0.1f;  // after a stall the game steps on, it does not leap
constexpr Uint64 kNetworkRecheckMs = 5000;
constexpr Uint64 kFrameMs = 16;
// A mouse moving over a still screen sends events faster than frames are useful.
constexpr Uint64 kShortestFrameMs = 4;
}  // namespace

void readSdlDevice(engine::DeviceState& device) {
    device.network = sdl::hasDefaultRoute();
    device.language = sdl::preferredLanguage();
    device.platform = sdl::sdlPlatform();
}

int playFrames(const Options& o, engine::Engine& engine, sdl::SdlBackend& backend,
               const NetworkProbe& network) {
    Uint64 last = SDL_GetTicks64(), lastNetworkCheck = last;
    while (!engine.quitRequested()) {
        Uint64 now = SDL_GetTicks64();
        float dt = std::min(kLongestFrame, (now - last) / 1000.0f);
        last = now;
        if (!o.offline && now - lastNetworkCheck > kNetworkRecheckMs) {
            engine.device().network = network();
            lastNetworkCheck = now;
        }
        engine.frame(dt);
        // A presented frame waits for the screen when it is synced, else for the frame's
        // time. One that changed nothing waits as long but wakes for input at once. Either
        // way the clock and the timers keep running at the frame rate.
        Uint64 spent = SDL_GetTicks64() - now;
        if (backend.presentedLastFrame()) {
            bool synced = backend.vsynced() && !backend.minimised();
            if (!synced && spent < kFrameMs) SDL_Delay(static_cast<Uint32>(kFrameMs - spent));
            continue;
        }
        if (spent < kShortestFrameMs) SDL_Delay(static_cast<Uint32>(kShortestFrameMs - spent));
        spent = SDL_GetTicks64() - now;
        if (spent < kFrameMs) backend.waitForEvents(static_cast<Uint32>(kFrameMs - spent));
    }
    return 0;
}
