// The window's frame loop on a still screen sleeps until something can change, yet the
// game's clock, its delayed calls and timers and the network check keep their times. The
// loop runs on a simulated clock here, with the window on SDL's dummy driver.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/engine.h"
#include "game/state/flag_manager.h"
#include "ports/window/sdl_port.h"
#include "window_support.h"

namespace window_test {
namespace {

// Time passes only by waiting; a frame takes no time at all.
class SimulatedClock : public FrameClock {
  public:
    Uint64 nowMs() override { return now; }
    void sleepMs(Uint32 ms) override { now += ms; }
    void waitForInputMs(Uint32 ms) override { now += ms; }
    Uint64 now = 0;
};

class SleepingLoopTest : public DummyWindowTest {
  protected:
    void load(const std::string& scene) {
        std::string error;
        ASSERT_TRUE(engine->loadSceneNow(scene, &error)) << error;
        // Every frame of the loop, before the components' work: what the test looks at.
        engine->addFrameSystem([this](float) {
            frameStarts++;
            if (watch_) watch_(clock.now / 1000.0);
            if (clock.now >= end_) engine->requestQuit();
        });
    }
    // Plays the loop once, until `seconds` of the simulated clock have passed, calling
    // `watch` at each frame with the clock's time in seconds.
    void play(double seconds, const std::function<void(double)>& watch = {}) {
        end_ = clock.now + static_cast<Uint64>(seconds * 1000);
        watch_ = watch;
        Options options;
        playFrames(
            options, *engine, *backend, [this] { return online; }, clock);
    }
    SimulatedClock clock;
    bool online = true;
    long frameStarts = 0;

  private:
    Uint64 end_ = 0;
    std::function<void(double)> watch_;
};

TEST_F(SleepingLoopTest, ADelayedCallAndATimerArriveOnTimeWhileNothingMoves) {
    load("window_controls");
    // From the first second on nothing moves any more. What a frame did is seen at the
    // start of the next one, and dated to the frame that did it.
    std::optional<double> scheduled, called, destroyed;
    double previous = 0, last = 0;
    long stillFrames = 0;
    play(7, [&](double t) {
        if (!scheduled && t >= 1) {
            scheduled = engine->now();
            platform::Component* probe = engine->findObject("Probe")->components().front().get();
            engine->invokeLater(*probe, "Lower", 2.5f);
            engine->destroyLater(*engine->findObject("Canvas/Upper"), 4.0f);
            Probe::calls().clear();
        } else if (scheduled) {
            stillFrames++;
            if (!called && Probe::calls()["Lower"] > 0) called = previous;
            if (!destroyed && !engine->findObject("Canvas/Upper")) destroyed = previous;
        }
        previous = engine->now();
        last = t;
    });
    ASSERT_TRUE(called && destroyed);
    EXPECT_NEAR(*called - *scheduled, 2.5, 0.005);
    EXPECT_NEAR(*destroyed - *scheduled, 4.0, 0.005);
    EXPECT_NEAR(engine->now(), last, 0.005) << "the game's clock keeps the real one's time";
    EXPECT_LE(stillFrames, 6 * 10) << "at most ten wakes a second";
}

TEST_F(SleepingLoopTest, ANetworkChangeArrivesAtTheNextProbeWhileNothingMoves) {
    load("uiroom");
    // The windows the room opens have slid in after a few seconds; then nothing moves.
    std::optional<double> lostAt, seenAt;
    long stillFrames = 0;
    play(18, [&](double t) {
        if (t < 6 || seenAt) return;
        stillFrames++;
        if (!lostAt && t >= 8) {
            EXPECT_FALSE(gameFlag(0));
            online = false;
            lostAt = t;
        }
        if (lostAt && !seenAt && gameFlag(0)) seenAt = t;
    });
    ASSERT_TRUE(lostAt && seenAt) << "the network check never saw the loss";
    EXPECT_LE(*seenAt - *lostAt, 5.1) << "probed again within five seconds";
    EXPECT_LE(stillFrames, (*seenAt - 6 + 1) * 10) << "at most ten wakes a second";
}

}  // namespace
}  // namespace window_test
