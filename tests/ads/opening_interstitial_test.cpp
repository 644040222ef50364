// The opening interstitial: requested when its component is created, shown 8 s later only
// if it has loaded by then, and its loading cover hidden once nothing is left to wait for:
// the player closes the ad, its request fails, or 8 s pass without it.
#include "tests/ads/ads_fixture.h"

namespace {

using ads_sim::FullScreenAd;
using Strings = std::vector<std::string>;

class OpeningInterstitialTest : public AdsTest {
  protected:
    bool coverShown() { return engine().findObject("Canvas/NowLoading")->shown(); }
};

TEST_F(OpeningInterstitialTest, RequestedAtCreationAndShownEightSecondsLater) {
    load("ads_opening");
    EXPECT_EQ(newRequests(), Strings{"test-opening-interstitial"});
    runFor(7.9f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    runFor(0.2f);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
    EXPECT_EQ(ads().fullScreenId(), "test-opening-interstitial");
}

TEST_F(OpeningInterstitialTest, ClosingItHidesTheCoverInTheNextFrame) {
    load("ads_opening");
    runFor(8.1f);
    ASSERT_TRUE(closeFullScreenAd());
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_TRUE(coverShown());  // the notification waits for the frame loop
    runFrames(1);
    EXPECT_FALSE(coverShown());
    EXPECT_EQ(newRequests().size(), 1u);  // closing asks for nothing new
}

TEST_F(OpeningInterstitialTest, TapsBesideTheCloseControlStayWithTheAd) {
    load("ads_opening");
    runFor(8.1f);
    EXPECT_EQ(engine().tap({0, 0}), nullptr);
    runFrames(1);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
    EXPECT_TRUE(coverShown());
}

// The cover waits for an ad that may still come, and only until the 8 s.
TEST_F(OpeningInterstitialTest, StillLoadingAtEightSecondsMeansNeverShown) {
    ads().setLoadDelay(10);
    load("ads_opening");
    runFor(7.9f);
    EXPECT_TRUE(coverShown());
    runFor(12);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_FALSE(coverShown());
}

// A failed request ends the wait when it fails, not at the 8 s.
TEST_F(OpeningInterstitialTest, AFailedLoadIsNeverShownNorAskedAgain) {
    ads().setFill(false);
    load("ads_opening");
    runFor(0.9f);
    EXPECT_TRUE(coverShown());  // the simulated network answers after its 1 s
    runFor(0.2f);
    EXPECT_FALSE(coverShown());
    runFor(12);
    EXPECT_EQ(ads().fullScreen(), FullScreenAd::None);
    EXPECT_EQ(newRequests().size(), 1u);
}

// A loaded ad keeps the cover up until it is shown and closed.
TEST_F(OpeningInterstitialTest, ALoadedAdKeepsTheCoverUntilItIsClosed) {
    load("ads_opening");
    runFor(7.9f);
    EXPECT_TRUE(coverShown());
    runFor(0.2f);
    ASSERT_EQ(ads().fullScreen(), FullScreenAd::Interstitial);
    runFor(5);
    EXPECT_TRUE(coverShown());
}

TEST_F(OpeningInterstitialTest, NonPersonalisedWhileConsentFlag1IsSet) {
    load("ads_noads");
    setConsent(true);
    load("ads_opening");
    EXPECT_EQ(newRequests(), Strings{"test-opening-interstitial npa"});
}

}  // namespace
