#include "ports/window/sdl_port.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl/device_services.h"
#include "backends/sdl/sdl_backend.h"
#include "engine/engine.h"

namespace {
constexpr Uint64 kLongestFrameMs = 100;  // after a stall the game steps on, it does not leap
constexpr Uint64 kNetworkRecheckMs = 5000;
constexpr Uint64 kFrameMs = 16;
// A mouse moving over a still screen sends events faster than frames are useful.
constexpr Uint64 kShortestFrameMs = 4;
// A still screen with nothing scheduled still looks in now and then: the game's own
// components may poll something no deadline announces.
constexpr Uint64 kLongestSleepMs = 1000;

// SDL's clock and waits.
class SdlClock : public FrameClock {
  public:
    explicit SdlClock(sdl::SdlBackend& backend) : backend_(backend) {}
    Uint64 nowMs() override { return SDL_GetTicks64(); }
    void sleepMs(Uint32 ms) override { SDL_Delay(ms); }
    void waitForInputMs(Uint32 ms) override { backend_.waitForEvents(ms); }

  private:
    sdl::SdlBackend& backend_;
};

// How long a still screen may sleep after a frame that began at `frameStart`: until the
// game's next scheduled work or the next network probe, but never past the frame rate's
// pace when work is due at every frame.
Uint64 stillSleepUntil(engine::Engine& engine, Uint64 frameStart, Uint64 nextProbe) {
    Uint64 until = frameStart + kLongestSleepMs;
    if (std::optional<double> in = engine.secondsToNextWork())
        // A millisecond late rather than early: the work is due once the clock has reached it.
        until = std::min(until, frameStart + static_cast<Uint64>(std::ceil(*in * 1000)) + 1);
    until = std::min(until, nextProbe);
    return std::max(until, frameStart + kFrameMs);
}
}  // namespace

void readSdlDevice(engine::DeviceState& device) {
    device.network = sdl::hasDefaultRoute();
    device.language = sdl::preferredLanguage();
    device.platform = sdl::sdlPlatform();
}

int playFrames(const Options& o, engine::Engine& engine, sdl::SdlBackend& backend,
               const NetworkProbe& network) {
    SdlClock clock(backend);
    return playFrames(o, engine, backend, network, clock);
}

int playFrames(const Options& o, engine::Engine& engine, sdl::SdlBackend& backend,
               const NetworkProbe& network, FrameClock& clock) {
    Uint64 last = clock.nowMs(), lastNetworkCheck = last;
    Uint64 longestStep = kLongestFrameMs;
    while (!engine.quitRequested()) {
        Uint64 now = clock.nowMs();
        // A sleep of the loop's own choosing is caught up in full: the game's clock, its
        // delayed calls and timers stay on time.
        float dt = std::min(longestStep, now - last) / 1000.0f;
        last = now;
        longestStep = kLongestFrameMs;
        if (!o.offline && now - lastNetworkCheck > kNetworkRecheckMs) {
            engine.device().network = network();
            lastNetworkCheck = now;
        }
        engine.frame(dt);
        // A presented frame waits for the screen when it is synced, else for the frame's
        // time. One that changed nothing sleeps until something can change, waking for
        // input at once.
        Uint64 spent = clock.nowMs() - now;
        if (backend.presentedLastFrame()) {
            bool synced = backend.vsynced() && !backend.minimised();
            if (!synced && spent < kFrameMs) clock.sleepMs(static_cast<Uint32>(kFrameMs - spent));
            continue;
        }
        if (spent < kShortestFrameMs) clock.sleepMs(static_cast<Uint32>(kShortestFrameMs - spent));
        Uint64 nextProbe =
            o.offline ? now + kLongestSleepMs : lastNetworkCheck + kNetworkRecheckMs + 1;
        Uint64 until = stillSleepUntil(engine, now, nextProbe);
        Uint64 at = clock.nowMs();
        if (at < until) clock.waitForInputMs(static_cast<Uint32>(until - at));
        longestStep = std::max(kLongestFrameMs, until - now + kFrameMs);
    }
    return 0;
}
