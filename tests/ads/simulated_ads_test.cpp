// The simulated ad services on their own: what the game relies on a real ad service for.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/ads.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_sim::FullScreenAd;
using platform::AdPosition;
using platform::AdRequest;

// Drives the simulated ad services through the same platform interfaces the game calls, and reads
// the outcome from the recorded requests, the full-screen state, the engine's draws and its error
// list. Ads load and notifications arrive as simulated time passes, so a test creates an ad, loads
// it, runs frames for the delay, shows it, closes it and runs one more frame. Two further groups
// build their own engine: one without ad services, and one that reads the load delay from a
// settings file written by the test.
class SimulatedAdsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        load("ads_noads");
    }
    // Gives back an ad that has had time to load: 1.1 simulated seconds, just over the one second
    // that applies when the settings name no delay. The close handler keeps the caller's pointer,
    // so the counter must outlive the ad's notifications.
    std::shared_ptr<platform::InterstitialAd> loadedInterstitial(const std::string& id,
                                                                 int* closedCount) {
        auto ad = platform::bannerAds().createInterstitial(id);
        ad->onAdClosed([closedCount](auto&, auto&) { ++*closedCount; });
        ad->loadAd({});
        runFor(1.1f);
        return ad;
    }
};

TEST_F(SimulatedAdsTest, RequestsAreRecordedWithTheirExtras) {
    auto banner = platform::bannerAds().createBanner("unit", platform::AdSize::SmartBanner,
                                                     AdPosition::Bottom);
    banner->loadAd(AdRequest().addExtra("npa", "1").addExtra("other", "x"));
    ASSERT_EQ(ads().requests().size(), 1u);
    const auto& r = ads().requests()[0];
    EXPECT_EQ(r.service, ads_sim::AdRecord::Service::Banner);
    EXPECT_EQ(r.id, "unit");
    EXPECT_EQ(r.position, AdPosition::Bottom);
    EXPECT_EQ(r.extras, (std::map<std::string, std::string>{{"npa", "1"}, {"other", "x"}}));
}

// The count stays 0 right after the close, becomes 1 with the next frame and is still 1 five
// frames later, so a close is reported once and outside the tap's own call.
TEST_F(SimulatedAdsTest, ClosedNotificationArrivesInTheNextFrameNotInsideTheTap) {
    int closed = 0;
    auto ad = loadedInterstitial("unit", &closed);
    ASSERT_TRUE(ad->isLoaded());
    ad->show();
    EXPECT_FALSE(ad->isLoaded());  // a shown ad is used up
    EXPECT_TRUE(closeFullScreenAd());
    EXPECT_EQ(closed, 0);
    runFrames(1);
    EXPECT_EQ(closed, 1);
    runFrames(5);
    EXPECT_EQ(closed, 1);
}

TEST_F(SimulatedAdsTest, ADestroyedAdLeavesTheScreenWithoutNotifying) {
    int closed = 0;
    auto ad = loadedInterstitial("unit", &closed);
    ad->show();
    ad->destroy();
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(closeFullScreenAd());
    runFrames(2);
    EXPECT_EQ(closed, 0);
}

TEST_F(SimulatedAdsTest, OneFullScreenAdAtATime) {
    int closed = 0;
    auto first = loadedInterstitial("first", &closed);
    auto second = loadedInterstitial("second", &closed);
    first->show();
    second->show();
    EXPECT_EQ(ads().fullScreenId(), "first");
    EXPECT_TRUE(second->isLoaded());  // refused, so still there to show later
}

TEST_F(SimulatedAdsTest, DrawsTheAdOverTheScreenWithItsCloseControlAndTakesEveryTap) {
    int closed = 0;
    auto ad = loadedInterstitial("unit", &closed);
    ad->show();
    runFrames(1);
    const float width = static_cast<float>(platform::screenWidth());
    const float height = static_cast<float>(platform::screenHeight());
    const auto& draws = engine().guiDraws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].width, width);
    EXPECT_EQ(draws[0].height, height);
    const auto& close = draws[1];
    EXPECT_GT(close.x, width / 2);  // in the top right corner
    EXPECT_LT(close.y + close.height, height / 4);
    EXPECT_LE(close.x + close.width, width);

    // This canvas point lies left of and below the centre, away from the close control, so the ad
    // swallows the tap: no object is returned and the ad stays.
    EXPECT_EQ(engine().tap({-300, -500}), nullptr);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
    // The close control's centre, from screen pixels back to the canvas.
    platform::Vec2 centre{
        (close.x + close.width / 2) / width * platform::kCanvasWidth - platform::kCanvasWidth / 2,
        platform::kCanvasHeight / 2 -
            (close.y + close.height / 2) / height * platform::kCanvasHeight};
    // Pixel y grows downwards and canvas y upwards, hence the subtraction. A control centred at
    // 0.9 of the width and 0.1 of the height would be tapped at 0.4 canvas widths right of the
    // middle and 0.4 canvas heights above it.
    engine().tap(centre);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
}

TEST_F(SimulatedAdsTest, AnEmptyAdUnitIdentifierIsLoggedAndNeverLoads) {
    auto ad = platform::bannerAds().createInterstitial("");
    ad->loadAd({});
    runFor(2);
    EXPECT_FALSE(ad->isLoaded());
    ASSERT_EQ(engine().errors().size(), 1u);
    EXPECT_EQ(engine().errors()[0], "an ad unit identifier is empty");
}

TEST_F(SimulatedAdsTest, VideoServicesRetryAFailedFetchWithTheFillOfTheMoment) {
    ads().setFill(false);
    platform::primaryVideoAds().start("media");
    runFor(3);
    EXPECT_FALSE(platform::primaryVideoAds().canShow("zone"));
    EXPECT_FALSE(platform::secondVideoAds().isReady());
    ads().setFill(true);
    // The failed fetch is tried again without another start call; retry and load together fit in
    // these 2.1 seconds.
    runFor(2.1f);
    EXPECT_TRUE(platform::primaryVideoAds().canShow("zone"));
    EXPECT_FALSE(platform::primaryVideoAds().canShow(""));
    EXPECT_TRUE(platform::secondVideoAds().isReady());
}

TEST_F(SimulatedAdsTest, ThePrimaryVideoServiceNeedsItsSetUp) {
    runFor(2);
    EXPECT_FALSE(platform::primaryVideoAds().canShow("zone"));
    platform::primaryVideoAds().show("zone");
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
}

TEST_F(SimulatedAdsTest, AFullScreenAdPausesTheAppUntilItIsClosed) {
    struct PauseLog : platform::Component {
        std::vector<bool> calls;
        void onPause(bool paused) override { calls.push_back(paused); }
    };
    auto log = std::make_shared<PauseLog>();
    engine().sceneRoot().addComponent(log);
    int closed = 0;
    auto ad = loadedInterstitial("unit", &closed);
    ad->show();
    runFrames(1);
    EXPECT_EQ(log->calls, std::vector<bool>{true});
    closeFullScreenAd();
    runFrames(1);
    EXPECT_EQ(log->calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(closed, 1);
}

TEST_F(SimulatedAdsTest, HandlesKeptPastTheirEngineDoNothing) {
    auto banner =
        platform::bannerAds().createBanner("unit", platform::AdSize::SmartBanner, AdPosition::Top);
    int closed = 0;
    auto ad = loadedInterstitial("unit", &closed);
    // GoogleTest calls TearDown once more after the body, so the fixture's version has to stand a
    // second run.
    TearDown();  // the engine and its ad services end; the handles stay, as class-wide ones do
    banner->loadAd({});
    banner->show();
    banner->hide();
    banner->destroy();
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    ad->destroy();
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_EQ(closed, 0);
}

// An engine without ad services: the game's ad components act, and nothing ever loads.
TEST(NoAdServicesTest, TheAdComponentsRunWithoutAnAdService) {
    // The static's initialiser runs once per process, so this test registers the kinds only once
    // even when it is repeated.
    static bool registered = (registerGameKinds(), true);
    (void)registered;
    headless::HeadlessBackend backend;
    engine::Engine engine(engine::Content(FIXTURE_CONTENT_DIR),
                          std::make_unique<engine::MemoryStore>(), backend);
    ASSERT_TRUE(engine.loadSceneNow("ads_room"));
    for (int i = 0; i < 120; i++) engine.frame(1.0f / 60);
    engine.setPaused(true);
    engine.setPaused(false);
    engine.callBinding({"AdsVideo", "MoviePlay"});
    for (int i = 0; i < 60; i++) engine.frame(1.0f / 60);
    EXPECT_FALSE(FlagManager::Instance()->flags[AdsTest::kVideoAdMark]);
    EXPECT_FALSE(engine.findObject("Canvas/ResumeCover")->shown());
    EXPECT_TRUE(engine.guiDraws().empty());
    EXPECT_TRUE(engine.errors().empty());
    // The banner handle is class-wide, so it is dropped here to keep this engine's leftovers out
    // of later tests.
    AdsFooter::bannerView.reset();
}

struct DelayCase {
    const char* name;
    const char* setting;  // "" leaves the key out
    float delay;
    bool logged;
};

class LoadDelaySettingTest : public ::testing::TestWithParam<DelayCase> {};

TEST_P(LoadDelaySettingTest, ReadFromTheContentSettings) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side apart; cases in one process share
    // the directory, so each removes it at the end.
    fs::path dir = fs::temp_directory_path() / ("ads_delay_" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    {
        // The inner block closes the stream, so the text is written out before the engine reads
        // it. For 2.5 the file holds {"adsLoadDelay": "2.5"}, a string and not a number; an empty
        // setting leaves {}.
        std::ofstream settings(dir / "settings.json");
        settings << "{";
        if (*GetParam().setting) settings << "\"adsLoadDelay\": \"" << GetParam().setting << "\"";
        settings << "}";
    }
    headless::HeadlessBackend backend;
    engine::Engine engine(engine::Content(dir), std::make_unique<engine::MemoryStore>(), backend);
    auto ads = ads_sim::installSimulatedAds(engine);
    EXPECT_FLOAT_EQ(ads->loadDelay(), GetParam().delay);
    EXPECT_EQ(engine.errors().size(), GetParam().logged ? 1u : 0u);
    fs::remove_all(dir);
}

// Zero is a valid delay. A negative number, a word and nan fall back to one second with a logged
// error; nan differs from the word in that C's number parsers accept it.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadDelaySettingTest,
    ::testing::Values(DelayCase{"Absent", "", 1, false}, DelayCase{"Seconds", "2.5", 2.5f, false},
                      DelayCase{"Zero", "0", 0, false}, DelayCase{"Negative", "-1", 1, true},
                      DelayCase{"Word", "soon", 1, true}, DelayCase{"NotANumber", "nan", 1, true}),
    [](const ::testing::TestParamInfo<DelayCase>& info) { return std::string(info.param.name); });

}  // namespace
