// The Android ad services over a fake Java VM: what reaches Java, in which order, and how the
// networks' notifications come back to the game thread.
#include "backends/android_ads/jni_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "fake_jni.h"

// Runs the Android ad services against a fake Java VM and compares the text of the calls that
// arrive there. The function declared here is the native entry point for a closed interstitial;
// the tests call it from a second thread, and the handler runs later, when the notifications are
// delivered on the test's own thread or in an engine frame. Handles are numbered from 1 in order
// of creation, which is how a test knows the numbers it expects in the calls and passes to the
// entry point.
extern "C" JNIEXPORT void JNICALL Java_org_escape_game_AdBridge_nativeInterstitialClosed(JNIEnv*,
                                                                                         jclass,
                                                                                         jint);

namespace {

using Calls = std::vector<std::string>;

class JniAdsTest : public ::testing::Test {
  protected:
    // The bridge's two callbacks refer to the fixture's jni and errors. The class is looked up
    // while this runs, so a test that wants it missing sets that before the call.
    std::shared_ptr<android_ads::JniAds> makeAds() {
        auto bridge = std::make_unique<android_ads::JavaBridge>(
            [this] { return jni.env(); }, [this](const std::string& l) { errors.push_back(l); });
        auto ads = std::make_shared<android_ads::JniAds>(std::move(bridge));
        ads->listen();
        return ads;
    }
    // The network's UI thread reporting a closed interstitial.
    void closedOnAnotherThread(int handle) {
        std::thread ui([&] {
            Java_org_escape_game_AdBridge_nativeInterstitialClosed(nullptr, nullptr, handle);
        });
        // Joining means the report is complete when the helper returns, so the tests have no race
        // to wait for.
        ui.join();
    }
    // Empties the record as well, so the next comparison sees only later calls.
    Calls takeCalls() { return std::exchange(jni.calls, {}); }

    FakeJni jni;
    std::vector<std::string> errors;
};

TEST_F(JniAdsTest, BannerCallsReachJavaInOrderWithTheirExtras) {
    auto ads = makeAds();
    auto banner = ads->banners().createBanner("unit-top", platform::AdSize::SmartBanner,
                                              platform::AdPosition::Top);
    auto footer = ads->banners().createBanner("unit-bottom", platform::AdSize::SmartBanner,
                                              platform::AdPosition::Bottom);
    banner->loadAd(platform::AdRequest().addExtra("npa", "1"));
    banner->show();
    banner->hide();
    banner->destroy();
    banner->show();  // a destroyed banner does nothing
    // The third argument of createBanner is true for the top position. The extra travels as a flat
    // array, key and then value, and the show after destroy leaves no entry.
    EXPECT_EQ(takeCalls(),
              (Calls{"createBanner(1, \"unit-top\", true)",
                     "createBanner(2, \"unit-bottom\", false)", "loadBanner(1, [\"npa\" \"1\"])",
                     "showBanner(1)", "hideBanner(1)", "destroyBanner(1)"}));
    // Strings and arrays made for the arguments must be released after each call; a leftover would
    // show in this count.
    EXPECT_EQ(jni.liveLocalRefs(), 0);
    EXPECT_TRUE(errors.empty());
}

TEST_F(JniAdsTest, AnInterstitialAsksJavaWhetherItIsLoaded) {
    auto ads = makeAds();
    auto ad = ads->banners().createInterstitial("unit-i");
    ad->loadAd(platform::AdRequest());
    EXPECT_FALSE(ad->isLoaded());
    jni.answers["isInterstitialLoaded"] = true;
    EXPECT_TRUE(ad->isLoaded());
    ad->show();
    ad->destroy();
    EXPECT_FALSE(ad->isLoaded());  // asks no more once destroyed
    // isLoaded was called three times but appears twice, since the last call came after destroy.
    EXPECT_EQ(takeCalls(), (Calls{"createInterstitial(1, \"unit-i\")", "loadInterstitial(1, [])",
                                  "isInterstitialLoaded(1)", "isInterstitialLoaded(1)",
                                  "showInterstitial(1)", "destroyInterstitial(1)"}));
}

TEST_F(JniAdsTest, AClosedNotificationWaitsForTheGameThread) {
    auto ads = makeAds();
    auto ad = ads->banners().createInterstitial("unit-i");
    std::vector<std::thread::id> closedOn;
    ad->onAdClosed([&](platform::InterstitialAd& sender, const platform::AdEventArgs&) {
        EXPECT_EQ(&sender, ad.get());
        closedOn.push_back(std::this_thread::get_id());
    });
    closedOnAnotherThread(1);
    closedOnAnotherThread(99);  // no such ad: dropped
    EXPECT_TRUE(closedOn.empty());
    int run = 0;
    ads->deliverNotifications([&](const android_ads::EventQueue::Event& e) {
        run++;
        e();
    });
    // Both events run, the one for 99 included: an unknown handle is dropped when its event runs,
    // not when it is queued.
    EXPECT_EQ(run, 2);
    ASSERT_EQ(closedOn.size(), 1u);
    EXPECT_EQ(closedOn[0], std::this_thread::get_id());
    ads->deliverNotifications([](const android_ads::EventQueue::Event& e) { e(); });
    EXPECT_EQ(closedOn.size(), 1u);  // delivered once
}

TEST_F(JniAdsTest, ADestroyedOrDroppedAdIsNotNotified) {
    auto ads = makeAds();
    auto destroyed = ads->banners().createInterstitial("a");
    auto dropped = ads->banners().createInterstitial("b");
    int closed = 0;
    destroyed->onAdClosed([&](auto&, auto&) { closed++; });
    dropped->onAdClosed([&](auto&, auto&) { closed++; });
    // Handle 1 is destroyed but still held; handle 2 is merely let go without destroy. Neither may
    // reach its handler.
    destroyed->destroy();
    dropped.reset();
    closedOnAnotherThread(1);
    closedOnAnotherThread(2);
    ads->deliverNotifications([](const android_ads::EventQueue::Event& e) { e(); });
    EXPECT_EQ(closed, 0);
}

TEST_F(JniAdsTest, VideoServicesStartOnceAndAskPerZone) {
    auto ads = makeAds();
    EXPECT_FALSE(ads->primaryVideo().canShow("zone"));  // not set up: Java is not asked
    ads->primaryVideo().start("media");
    // The second start must not reach Java: the expected list holds startPrimaryVideo once.
    ads->primaryVideo().start("media");
    jni.answers["canShowPrimaryVideo"] = true;
    EXPECT_TRUE(ads->primaryVideo().canShow("zone"));
    ads->primaryVideo().show("zone");
    jni.answers["isSecondVideoReady"] = true;
    EXPECT_TRUE(ads->secondVideo().isReady());
    ads->secondVideo().show();
    EXPECT_EQ(takeCalls(),
              (Calls{"startPrimaryVideo(\"media\")", "canShowPrimaryVideo(\"zone\")",
                     "showPrimaryVideo(\"zone\")", "isSecondVideoReady()", "showSecondVideo()"}));
    EXPECT_EQ(jni.liveLocalRefs(), 0);
}

TEST_F(JniAdsTest, AJavaExceptionIsClearedAndLoggedAndTheGameGoesOn) {
    auto ads = makeAds();
    jni.throwing = {"showBanner", "isSecondVideoReady"};
    // With the answer set to true, the false below can come only from the exception.
    jni.answers["isSecondVideoReady"] = true;
    auto banner =
        ads->banners().createBanner("u", platform::AdSize::SmartBanner, platform::AdPosition::Top);
    banner->show();
    EXPECT_FALSE(jni.exceptionPending());
    EXPECT_FALSE(ads->secondVideo().isReady());  // a thrown answer is no answer
    // This call gets through only because the exception was cleared; the fake throws on a JNI call
    // made with one pending.
    banner->hide();
    EXPECT_EQ(takeCalls(), (Calls{"createBanner(1, \"u\", true)", "showBanner(1)",
                                  "isSecondVideoReady()", "hideBanner(1)"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"ads: AdBridge.showBanner threw",
                                                "ads: AdBridge.isSecondVideoReady threw"}));
}

TEST_F(JniAdsTest, WithoutTheJavaClassNoAdLoadsAndNothingIsCalled) {
    jni.classMissing = true;
    auto ads = makeAds();
    auto ad = ads->banners().createInterstitial("u");
    ad->loadAd(platform::AdRequest());
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(jni.calls.empty());
    EXPECT_FALSE(jni.exceptionPending());
    // Create, load and the question share a single log line about the class.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("org/escape/game/AdBridge"), std::string::npos);
}

TEST_F(JniAdsTest, AMissingMethodIsLoggedAndOnlyThatCallIsLost) {
    jni.missing = {"hideBanner"};
    auto ads = makeAds();
    auto banner = ads->banners().createBanner("u", platform::AdSize::SmartBanner,
                                              platform::AdPosition::Bottom);
    banner->hide();
    banner->show();
    EXPECT_EQ(takeCalls(), (Calls{"createBanner(1, \"u\", false)", "showBanner(1)"}));
    // The log names the signature too: (I)V takes the int handle and returns nothing.
    EXPECT_EQ(errors, (std::vector<std::string>{"ads: AdBridge has no method hideBanner(I)V"}));
}

TEST_F(JniAdsTest, TheBridgeLetsGoOfTheClassAndHandlesOutliveIt) {
    auto ads = makeAds();
    EXPECT_EQ(jni.liveGlobalRefs(), 1);
    auto banner =
        ads->banners().createBanner("u", platform::AdSize::SmartBanner, platform::AdPosition::Top);
    auto ad = ads->banners().createInterstitial("i");
    ads.reset();
    // The banner and the ad are still held, so this shows that handles do not keep the bridge or
    // its global reference alive.
    EXPECT_EQ(jni.liveGlobalRefs(), 0);
    takeCalls();
    banner->show();
    ad->show();
    EXPECT_FALSE(ad->isLoaded());
    EXPECT_TRUE(jni.calls.empty());
}

// Installed on an engine: the frame loop drains the notifications inside the engine's
// dispatch, so a handler's failure is logged and the game goes on.
TEST_F(JniAdsTest, TheEngineDeliversNotificationsInItsFrame) {
    headless::HeadlessBackend backend;
    engine::Engine engine(engine::Content(FIXTURE_CONTENT_DIR),
                          std::make_unique<engine::MemoryStore>(), backend);
    auto ads = android_ads::installJniAds(engine, [this] { return jni.env(); });
    EXPECT_EQ(engine.adServices(), ads.get());
    auto ad = platform::bannerAds().createInterstitial("i");
    int closed = 0;
    ad->onAdClosed([&](auto&, auto&) {
        closed++;
        // The count goes up before the throw. An exception not caught inside the engine would
        // leave frame and fail the test.
        throw std::runtime_error("a handler that fails");
    });
    closedOnAnotherThread(1);
    EXPECT_EQ(closed, 0);
    engine.frame(1.0f / 60);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine.errors().empty());
}

}  // namespace
