// The resume interstitial and the video ad in a room-like scene: what a return from the
// background shows, with and without a video ad just before it.
#include "game/ads/banners.h"
#include "tests/ads/ads_fixture.h"

namespace {

using ads_sim::AdRecord;
using ads_sim::FullScreenAd;
using platform::AdPosition;
using Strings = std::vector<std::string>;

const std::string kResume = "test-resume-interstitial";

class ResumeInterstitialTest : public AdsTest {
  protected:
    // These cases take the app to the background and back themselves.
    void SetUp() override {
        AdsTest::SetUp();
        ads().setPausesApp(false);
    }
    // The room scene with its bottom banner and resume interstitial loaded.
    void enterRoom() {
        load("ads_room");
        runFor(1.5f);
        newRequests();
    }
    bool coverShown() { return engine().findObject("Canvas/ResumeCover")->shown(); }
    bool videoMark() { return flags()[kVideoAdMark]; }
    void watchVideo() { engine().tap(engine().findObject("Canvas/WatchVideo")->worldPosition()); }
};

TEST_F(ResumeInterstitialTest, CreationClearsTheVideoMarkAndRequestsAnInterstitial) {
    load("ads_noads");
    flags()[kVideoAdMark] = true;
    load("ads_room");
    EXPECT_FALSE(videoMark());
    EXPECT_EQ(newRequests(), Strings{kResume});
}

TEST_F(ResumeInterstitialTest, ComingBackShowsTheCoverAtOnceAndTheAdATenthLater) {
    enterRoom();
    hideCurrentBottomBanner();
    backgroundAndBack();
    EXPECT_TRUE(coverShown());
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    runFor(0.05f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    runFor(0.06f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
    EXPECT_EQ(ads().fullScreenId(), kResume);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 0);  // this path leaves the banner alone
    EXPECT_EQ(newRequests(), Strings{});
}

TEST_F(ResumeInterstitialTest, GoingToTheBackgroundNeverShowsAnAd) {
    enterRoom();
    engine().setPaused(true);
    runFor(1);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(newRequests(), Strings{});
}

TEST_F(ResumeInterstitialTest, ClosingItHidesTheCoverAndRequestsAFreshOne) {
    enterRoom();
    backgroundAndBack();
    runFor(0.2f);
    flags()[kVideoAdMark] = true;
    ASSERT_TRUE(closeFullScreenAd());
    runFrames(1);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(videoMark());
    EXPECT_EQ(newRequests(), Strings{kResume});
    // The fresh one shows at the next return once it has loaded.
    runFor(1.1f);
    backgroundAndBack();
    runFor(0.2f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
}

TEST_F(ResumeInterstitialTest, AReturnBeforeTheClosedNotificationStillTakesTheCoverAway) {
    enterRoom();
    backgroundAndBack();
    runFor(0.2f);
    ASSERT_TRUE(closeFullScreenAd());
    engine().setPaused(true);  // the app's return arrives first: the shown ad is replaced
    engine().setPaused(false);
    runFor(0.5f);
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_EQ(newRequests(), Strings{kResume});
}

TEST_F(ResumeInterstitialTest, ComingBackWithNothingLoadedBringsTheBannerAndAsksAgain) {
    ads().setFill(false);
    enterRoom();
    hideCurrentBottomBanner();
    ads().setFill(true);
    backgroundAndBack();
    runFor(0.2f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(newRequests(), Strings{kResume});
    // The retried request loads, so the next return shows it.
    runFor(1);
    backgroundAndBack();
    runFor(0.2f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
}

TEST_F(ResumeInterstitialTest, ReturnAfterAVideoShowsNoInterstitialButTheBanner) {
    enterRoom();
    watchVideo();
    EXPECT_TRUE(videoMark());
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 0);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::PrimaryVideo);
    ASSERT_TRUE(closeFullScreenAd());
    newRequests();

    backgroundAndBack();
    runFor(0.5f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(videoMark());
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);
    // The loaded interstitial was replaced by a fresh request, which is still loading at
    // once, so an immediate second return takes the same path again.
    EXPECT_EQ(newRequests(), Strings{kResume});
    backgroundAndBack();
    runFor(0.2f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_EQ(newRequests(), Strings{kResume});
}

TEST_F(ResumeInterstitialTest, RequestsFollowConsentFlag1AtEachRequest) {
    load("ads_noads");
    setConsent(true);
    load("ads_room");
    runFor(1.5f);
    EXPECT_EQ(newRequests(), (Strings{kResume + " npa", "bottom npa"}));
    setConsent(false);
    backgroundAndBack();
    runFor(0.2f);
    ASSERT_TRUE(closeFullScreenAd());
    runFrames(1);
    EXPECT_EQ(newRequests(), Strings{kResume});
}

// Which video service MoviePlay uses, for each consent state and service readiness.
struct VideoCase {
    bool consent;
    bool primaryHasAd;
    bool secondHasAd;
    FullScreenAd shown;
};

class VideoAdTest : public ResumeInterstitialTest,
                    public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoAdTest, MoviePlayChoosesTheService) {
    const VideoCase& c = GetParam();
    ads().setFill(AdRecord::Service::PrimaryVideo, c.primaryHasAd);
    ads().setFill(AdRecord::Service::SecondVideo, c.secondHasAd);
    load("ads_noads");
    setConsent(c.consent);
    enterRoom();
    watchVideo();
    EXPECT_EQ(ads().fullScreen(), c.shown);
    bool played = c.shown != FullScreenAd::None;
    EXPECT_EQ(videoMark(), played);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), played ? 0 : 1);
    Strings expected;
    if (c.shown == FullScreenAd::PrimaryVideo) expected = {"primary"};
    if (c.shown == FullScreenAd::SecondVideo) expected = {"second"};
    EXPECT_EQ(newRequests(), expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, VideoAdTest,
                         ::testing::Values(VideoCase{false, true, true, FullScreenAd::PrimaryVideo},
                                           VideoCase{false, false, true, FullScreenAd::SecondVideo},
                                           VideoCase{true, true, true, FullScreenAd::SecondVideo},
                                           VideoCase{true, true, false, FullScreenAd::None},
                                           VideoCase{false, false, false, FullScreenAd::None}),
                         [](const ::testing::TestParamInfo<VideoCase>& info) {
                             const VideoCase& c = info.param;
                             return std::string(c.consent ? "Npa" : "Personal") +
                                    (c.primaryHasAd ? "PrimaryReady" : "PrimaryEmpty") +
                                    (c.secondHasAd ? "SecondReady" : "SecondEmpty");
                         });

TEST_F(ResumeInterstitialTest, AVideoServiceHasANewAdAfterTheLoadDelay) {
    enterRoom();
    watchVideo();
    ASSERT_TRUE(closeFullScreenAd());
    watchVideo();  // the primary's next ad is still loading: the second service steps in
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::SecondVideo);
    ASSERT_TRUE(closeFullScreenAd());
    runFor(1.1f);
    watchVideo();
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::PrimaryVideo);
}

// As on a phone, a full-screen ad takes the app to the background until it is closed.
class DeviceLikeAdsTest : public ResumeInterstitialTest {
  protected:
    void SetUp() override {
        ResumeInterstitialTest::SetUp();
        ads().setPausesApp(true);
    }
};

TEST_F(DeviceLikeAdsTest, ClosingAVideoReturnsToTheAppWithTheBannerAndNoInterstitial) {
    enterRoom();
    watchVideo();
    runFrames(1);
    EXPECT_TRUE(videoMark());
    ASSERT_TRUE(closeFullScreenAd());
    runFrames(1);
    runFor(0.5f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(coverShown());
    EXPECT_FALSE(videoMark());
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);
    EXPECT_EQ(newRequests(), (Strings{"primary", kResume}));
}

TEST_F(DeviceLikeAdsTest, ClosingTheResumeInterstitialShowsNoSecondOne) {
    enterRoom();
    backgroundAndBack();
    runFor(0.2f);
    ASSERT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
    ASSERT_TRUE(closeFullScreenAd());
    runFor(2);  // long enough for the fresh request to load
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(coverShown());
    // The return finds the shown ad used up and asks again; so does the closed handler.
    EXPECT_EQ(newRequests(), (Strings{kResume, kResume}));
    backgroundAndBack();
    runFor(0.2f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
}

}  // namespace
