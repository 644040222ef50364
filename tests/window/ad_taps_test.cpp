// A full-screen ad in the window: a finger on its close control closes it even where no
// control of the scene lies beneath, the same way the runner's `click` and `touch` route it.
#include <gtest/gtest.h>

#include "backends/ads_sim/simulated_ads.h"
#include "backends/sdl/input_router.h"
#include "tests/engine/scratch.h"
#include "tests/harden/content_copy.h"

namespace window_test {
namespace {

TEST(AdTaps, FingerOnTheCloseControlClosesTheAdWhateverLiesBeneath) {
    // The resume interstitial over a scene with nothing that takes taps.
    harden::ContentCopy content(FIXTURE_CONTENT_DIR);
    content.write("scenes/bare_ads.json", R"({"objects": [
        {"name": "Managers", "components": [{"kind": "FlagManager"}, {"kind": "GdManager"}]},
        {"name": "Ads", "components": [{"kind": "AdsBG", "Load1": "Canvas/Cover"}]},
        {"name": "Canvas", "size": [1080, 1920], "children": [
            {"name": "Cover", "size": [1080, 1920], "shown": false,
             "components": [{"kind": "Image", "color": [0, 0, 0, 1], "blocksTaps": false}]}]}]})");
    scratch::Engine game(content.dir());
    game.load("bare_ads");
    auto& ads = *dynamic_cast<ads_sim::SimulatedAds*>(game.engine.adServices());
    game.frames(90);
    game.engine.setPaused(true);
    game.frames(1);
    game.engine.setPaused(false);
    game.frames(9);
    ASSERT_NE(ads.fullScreen(), ads_sim::FullScreenAd::None);
    auto close = ads.closeControl();
    ASSERT_TRUE(close.has_value());
    ASSERT_EQ(game.engine.hitTest(*close), nullptr);
    sdl::InputRouter router;
    router.press(game.engine, *close);
    router.release(game.engine, *close);
    game.frames(1);
    EXPECT_EQ(ads.fullScreen(), ads_sim::FullScreenAd::None);
}

}  // namespace
}  // namespace window_test
