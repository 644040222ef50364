#include "app/window/sdl_port.h"

#include <algorithm>

#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {
constexpr float kLongestFrame = 0.1f;  // after a stall the game steps on, it does not leap
constexpr Uint64 kNetworkRecheckMs = 5000;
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
        if (!backend.vsynced() || backend.minimised()) {
            Uint64 spent = SDL_GetTicks64() - now;
            if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
        }
    }
    return 0;
}
