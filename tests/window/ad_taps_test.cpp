// A full-screen ad in the window: a finger on its close control closes it even where no
// control of the scene lies beneath, the same way the runner's `click` and `touch` route it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "backends/ads_sim/simulated_ads.h"
#include "tests/engine/scratch.h"
#include "tests/harden/content_copy.h"
#include "window_support.h"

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
    game.engine.input(engine::InputEvent::press(*close));
    game.engine.input(engine::InputEvent::release(*close));
    game.frames(1);
    EXPECT_EQ(ads.fullScreen(), ads_sim::FullScreenAd::None);
}

// A window of any shape letterboxes the canvas, while the ad covers the whole window and
// draws its close control in the window's corner. A left click where that control is drawn
// closes the ad, through the window's own event path.
class AdInAnyWindowShape : public DummyWindowTest,
                           public ::testing::WithParamInterface<std::pair<int, int>> {
  protected:
    void SetUp() override {
        DummyWindowTest::SetUp();
        SDL_SetWindowSize(backend->window(), GetParam().first, GetParam().second);
        ads = ads_sim::installSimulatedAds(*engine);
        ads->setPausesApp(false);
        std::string error;
        ASSERT_TRUE(engine->loadSceneNow("window_controls", &error)) << error;
        ad = ads->banners().createInterstitial("window-test-interstitial");
        ad->loadAd({});
        for (int i = 0; i < 70; i++) engine->frame(1.0f / 60);
        ASSERT_TRUE(ad->isLoaded());
        ad->show();
        engine->frame(1.0f / 60);
        ASSERT_EQ(ads->fullScreen(), ads_sim::FullScreenAd::Interstitial);
    }

    // The close control as the GUI pass drew it last: the last thing drawn, in pixels.
    SDL_FPoint drawnCloseCentre() const {
        const engine::GuiDraw& close = engine->guiDraws().back();
        return {close.x + close.width / 2, close.y + close.height / 2};
    }

    void clickAtPixel(SDL_FPoint px) {
        int windowW = 1, outputW = 1, h = 0;
        SDL_GetWindowSize(backend->window(), &windowW, &h);
        SDL_GetRendererOutputSize(SDL_GetRenderer(backend->window()), &outputW, &h);
        float toWindow = static_cast<float>(windowW) / static_cast<float>(outputW);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(px.x * toWindow);
            e.button.y = static_cast<int>(px.y * toWindow);
            SDL_PushEvent(&e);
        }
        engine->frame(1.0f / 60);
    }

    std::shared_ptr<ads_sim::SimulatedAds> ads;
    std::shared_ptr<platform::InterstitialAd> ad;
};

TEST_P(AdInAnyWindowShape, AClickWhereTheCloseControlIsDrawnClosesTheAd) {
    SDL_FPoint close = drawnCloseCentre();
    // The control sits in the window's top right corner, not in the letterboxed canvas's.
    EXPECT_GT(close.x, backend->screenWidth() * 0.8f);
    EXPECT_LT(close.y, backend->screenHeight() * 0.2f);
    clickAtPixel(close);
    EXPECT_EQ(ads->fullScreen(), ads_sim::FullScreenAd::None);
}

TEST_P(AdInAnyWindowShape, AClickAwayFromTheCloseControlLeavesTheAdUp) {
    clickAtPixel({backend->screenWidth() / 2.0f, backend->screenHeight() / 2.0f});
    EXPECT_EQ(ads->fullScreen(), ads_sim::FullScreenAd::Interstitial);
}

TEST_P(AdInAnyWindowShape, TheRunnersCloseControlPointIsWhereItIsDrawn) {
    auto close = ads->closeControl();
    ASSERT_TRUE(close.has_value());
    platform::Vec2 px = backend->canvasToScreen(*close);
    SDL_FPoint drawn = drawnCloseCentre();
    EXPECT_NEAR(px.x, drawn.x, 1);
    EXPECT_NEAR(px.y, drawn.y, 1);
}

// Phone portrait and landscape at a browser's size, a desktop window, and the canvas's own
// shape.
INSTANTIATE_TEST_SUITE_P(Shapes, AdInAnyWindowShape,
                         ::testing::Values(std::pair{390, 844}, std::pair{844, 390},
                                           std::pair{800, 600}, std::pair{540, 960}));

}  // namespace
}  // namespace window_test
