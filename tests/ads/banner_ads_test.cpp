// Top and bottom banners: requested when their scene starts, shown once loaded, kept across
// scene loads, and hidden through the class-wide current banners.
#include "game/ads/banners.h"
#include "tests/ads/ads_fixture.h"

namespace {

using platform::AdPosition;
using Strings = std::vector<std::string>;

class BannerAdsTest : public AdsTest {};

TEST_F(BannerAdsTest, SceneStartRequestsBothBannersWhichShowOnceLoaded) {
    load("ads_banners");
    EXPECT_EQ(newRequests(), Strings{});  // nothing before the scene starts
    runFrames(1);
    EXPECT_EQ(newRequests(), (Strings{"top", "bottom"}));
    EXPECT_EQ(bannersAt(AdPosition::Top), 0);  // still loading
    runFor(1);
    EXPECT_EQ(bannersAt(AdPosition::Top), 1);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);
    EXPECT_TRUE(engine().errors().empty());
}

TEST_F(BannerAdsTest, LoadedBannersAreDrawnAcrossTheTopAndBottomOfTheScreen) {
    load("ads_banners");
    runFor(1.5f);
    const float width = static_cast<float>(platform::screenWidth());
    const float height = static_cast<float>(platform::screenHeight());
    int atTop = 0, atBottom = 0;
    for (const auto& draw : engine().guiDraws()) {
        ASSERT_EQ(draw.width, width);
        ASSERT_GT(draw.height, 0);
        ASSERT_LT(draw.height, height / 5);
        atTop += draw.y == 0;
        atBottom += draw.y + draw.height == height;
    }
    EXPECT_EQ(atTop, 1);
    EXPECT_EQ(atBottom, 1);
}

TEST_F(BannerAdsTest, BannersStayAcrossSceneLoadsAndTheHideFunctionsHideThem) {
    load("ads_banners");
    runFor(1.5f);
    load("ads_noads");
    runFor(1);
    EXPECT_EQ(bannersAt(AdPosition::Top), 1);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);

    hideCurrentTopBanner();
    runFrames(1);
    EXPECT_EQ(bannersAt(AdPosition::Top), 0);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);
    hideCurrentBottomBanner();
    runFrames(1);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 0);

    // Hidden, not destroyed: the bottom banner can come back.
    ASSERT_NE(AdsFooter::bannerView, nullptr);
    showCurrentBottomBanner();
    runFrames(1);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);
    EXPECT_EQ(newRequests().size(), 2u);  // no request beyond the first two
}

TEST_F(BannerAdsTest, HideFunctionsWithoutAnyBannerDoNothing) {
    load("ads_noads");
    hideCurrentTopBanner();
    hideCurrentBottomBanner();
    showCurrentBottomBanner();
    runFor(1);
    EXPECT_EQ(AdsHeader::bannerView, nullptr);
    EXPECT_TRUE(ads().bannersOnScreen().empty());
    EXPECT_TRUE(engine().errors().empty());
}

struct HandlerCase {
    const char* control;
    bool bannerKept;  // the class still holds a banner afterwards
    int topOnScreen;  // after the banner had been hidden and the control tapped
};

class BannerHandlerTest : public AdsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(BannerHandlerTest, HandlerActsOnTheCurrentTopBanner) {
    load("ads_banners");
    runFor(1.5f);
    hideCurrentTopBanner();
    engine().tap(engine().findObject(GetParam().control)->worldPosition());
    runFrames(1);
    EXPECT_EQ(AdsHeader::bannerView != nullptr, GetParam().bannerKept);
    EXPECT_EQ(bannersAt(AdPosition::Top), GetParam().topOnScreen);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 1);  // the other class is untouched
    // Afterwards the show handler brings back only a banner that still exists.
    engine().tap(engine().findObject("ShowTop")->worldPosition());
    runFrames(1);
    EXPECT_EQ(bannersAt(AdPosition::Top), GetParam().bannerKept ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Handlers, BannerHandlerTest,
                         ::testing::Values(HandlerCase{"ShowTop", true, 1},
                                           HandlerCase{"HideTop", false, 0},
                                           HandlerCase{"DestroyTop", false, 0}),
                         [](const ::testing::TestParamInfo<HandlerCase>& info) {
                             return std::string(info.param.control);
                         });

TEST_F(BannerAdsTest, FooterHandlersActOnTheBottomBannerOnly) {
    load("ads_banners");
    runFor(1.5f);
    engine().tap(engine().findObject("HideBottom")->worldPosition());
    runFrames(1);
    EXPECT_EQ(AdsFooter::bannerView, nullptr);
    EXPECT_EQ(bannersAt(AdPosition::Bottom), 0);
    EXPECT_EQ(bannersAt(AdPosition::Top), 1);
}

TEST_F(BannerAdsTest, AFailedLoadShowsNoBannerAndIsNotRetried) {
    ads().setFill(false);
    load("ads_banners");
    runFor(1);
    ads().setFill(true);
    runFor(3);
    EXPECT_TRUE(ads().bannersOnScreen().empty());
    EXPECT_EQ(newRequests(), (Strings{"top", "bottom"}));
}

TEST_F(BannerAdsTest, ANewStartReplacesTheCurrentBannerAndDestroysTheEarlierOne) {
    load("ads_banners");
    runFor(1.5f);
    std::shared_ptr<platform::BannerView> first = AdsHeader::bannerView;
    load("ads_banners");
    runFor(1.5f);
    EXPECT_NE(AdsHeader::bannerView, first);
    // Only the current banner is left, so hiding it clears the top of the screen.
    EXPECT_EQ(bannersAt(AdPosition::Top), 1);
    hideCurrentTopBanner();
    runFrames(1);
    EXPECT_EQ(bannersAt(AdPosition::Top), 0);
}

TEST_F(BannerAdsTest, RequestsAreNonPersonalisedWhileConsentFlag1IsSet) {
    load("ads_noads");
    setConsent(true);
    load("ads_banners");
    runFrames(1);
    EXPECT_EQ(newRequests(), (Strings{"top npa", "bottom npa"}));
    // A change of consent affects the next requests only.
    setConsent(false);
    runFor(1);
    EXPECT_EQ(newRequests(), Strings{});
    load("ads_banners");
    runFrames(1);
    EXPECT_EQ(newRequests(), (Strings{"top", "bottom"}));
}

TEST_F(BannerAdsTest, ABannerWithoutItsAdUnitIsRefusedWhenTheSceneLoads) {
    std::string error;
    EXPECT_FALSE(engine().loadSceneNow("ads_banner_without_unit", &error));
    EXPECT_NE(error.find("Android_Banner"), std::string::npos) << error;
}

}  // namespace
