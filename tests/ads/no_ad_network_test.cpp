// A build without an ad network: the engine has no ad services, so every request reports no
// fill at once. The title's loading cover then has nothing to wait for and the title takes a
// tap in its first frames; with an ad on its way the cover stays until the ad is done.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "app/runner.h"
#include "app/session.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "platform/ads.h"

namespace {

class TitleWithoutAds : public ::testing::Test {
  protected:
    void SetUp() override {
        static bool registered = (registerGameKinds(), true);
        (void)registered;
        engine = std::make_unique<engine::Engine>(engine::Content(GAME_CONTENT_DIR),
                                                  std::make_unique<engine::MemoryStore>(), backend);
        session::installModules(*engine);
        runner = std::make_unique<ScenarioRunner>(*engine, out);
        addGameCommands(*runner);
    }
    bool coverShown() { return engine->findObject("Canvas/NowLoding1")->shown(); }
    void frames(int n) {
        for (int i = 0; i < n; i++) engine->frame(1.0f / 60);
    }

    headless::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    std::ostringstream out;
    std::unique_ptr<ScenarioRunner> runner;
};

TEST_F(TitleWithoutAds, AnInterstitialRequestFailsAtOnce) {
    auto ad = platform::bannerAds().createInterstitial("any");
    EXPECT_FALSE(ad->hasFailed());  // nothing asked yet
    ad->loadAd({});
    EXPECT_TRUE(ad->hasFailed());
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_FALSE(platform::secondVideoAds().isReady());
}

TEST_F(TitleWithoutAds, TheCoverGoesInTheFirstFrameAndNewGameAnswers) {
    ASSERT_TRUE(engine->loadSceneNow("titel"));
    frames(1);
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(runner->runLine("tap NewScene"), "");
    frames(1);
    EXPECT_EQ(runner->runLine("print fade"), "");
    EXPECT_NE(out.str(), "fade off\n");  // the way into the room has begun
}

// The same title with an ad network that fills: the cover waits for the opening ad, and a
// tap on New game meets the cover.
TEST_F(TitleWithoutAds, WithAnAdOnItsWayTheCoverWaits) {
    ads_sim::installSimulatedAds(*engine);
    ASSERT_TRUE(engine->loadSceneNow("titel"));
    frames(60 * 7);
    EXPECT_TRUE(coverShown());
    EXPECT_NE(runner->runLine("tap NewScene"), "");
}

}  // namespace
