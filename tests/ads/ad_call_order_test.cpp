// The exact calls the ad components make on the three services, in order, seen through
// recording services in place of the simulated ones.
#include <utility>

#include "game/ads/ads_bg.h"
#include "tests/ads/ads_fixture.h"

namespace {

using platform::AdPosition;
using Strings = std::vector<std::string>;

// One list for all services and the ads they hand out, so an expectation checks the order across
// them, not only within one.
struct CallLog {
    Strings calls;
    void add(const std::string& call) { calls.push_back(call); }
};

// Turns the extras into a suffix: none gives "", exactly npa=1 gives " npa", and any other content
// gives " odd-extras", which no expected list contains.
std::string npaOf(const platform::AdRequest& request) {
    if (request.extras.empty()) return "";
    if (request.extras.size() == 1 && request.extras.count("npa") &&
        request.extras.at("npa") == "1")
        return " npa";
    return " odd-extras";
}

// Read during the show call itself, so " mark" in a line proves that flag 150 was set before the
// service was asked to show.
std::string videoMarkNow() {
    return FlagManager::Instance()->flags[AdsTest::kVideoAdMark] ? " mark" : "";
}

class RecordingBanner : public platform::BannerView {
  public:
    RecordingBanner(CallLog& log, AdPosition position)
        : log_(log), where_(position == AdPosition::Top ? "top" : "bottom"), position_(position) {}
    void loadAd(const platform::AdRequest& request) override {
        // The class must already hold this banner as its current one when it is loaded.
        auto& current =
            position_ == AdPosition::Top ? AdsHeader::bannerView : AdsFooter::bannerView;
        // " stored" appears only if the class pointer already holds this very object; loading
        // before the assignment, or while an older banner is held, leaves the word out.
        log_.add(where_ + " load" + npaOf(request) + (current.get() == this ? " stored" : ""));
    }
    void show() override { log_.add(where_ + " show"); }
    void hide() override { log_.add(where_ + " hide"); }
    void destroy() override { log_.add(where_ + " destroy"); }

  private:
    // Refers into the RecordingAds that made the banner. TearDown clears the class-wide banner
    // pointers before the fixture's recorder goes.
    CallLog& log_;
    std::string where_;
    AdPosition position_;
};

// Whether it counts as loaded is fixed at construction and loadAd does not change it, so a test
// need not wait for a load.
class RecordingInterstitial : public platform::InterstitialAd {
  public:
    RecordingInterstitial(CallLog& log, bool loaded) : log_(log), loaded_(loaded) {}
    void loadAd(const platform::AdRequest& request) override {
        // closed_ is set only by onAdClosed, so " subscribed" shows that the handler was attached
        // before the load.
        log_.add("interstitial load" + npaOf(request) + (closed_ ? " subscribed" : ""));
    }
    bool isLoaded() const override { return loaded_; }
    void show() override { log_.add("interstitial show"); }
    void destroy() override { log_.add("interstitial destroy"); }
    void onAdClosed(ClosedHandler handler) override { closed_ = std::move(handler); }
    void close() {
        platform::AdEventArgs args;
        closed_(*this, args);
    }

  private:
    CallLog& log_;
    bool loaded_;
    ClosedHandler closed_;
};

// One object plays all three services by handing itself out from the accessors, so their calls
// share one log. The service interfaces are private bases, reached from outside through those
// accessors.
class RecordingAds : public platform::AdServices,
                     platform::BannerAdService,
                     platform::PrimaryVideoAdService,
                     platform::SecondVideoAdService {
  public:
    mutable CallLog log;  // the const queries are calls too
    // Copied into each interstitial as it is created, so set it before loading the scene that
    // creates one.
    bool interstitialsLoad = false;
    bool primaryReady = false;
    bool secondReady = false;
    std::shared_ptr<RecordingInterstitial> lastInterstitial;

    platform::BannerAdService& banners() override { return *this; }
    platform::PrimaryVideoAdService& primaryVideo() override { return *this; }
    platform::SecondVideoAdService& secondVideo() override { return *this; }

  private:
    std::shared_ptr<platform::BannerView> createBanner(const std::string& unit, platform::AdSize,
                                                       AdPosition position) override {
        log.add(std::string(position == AdPosition::Top ? "top" : "bottom") + " create " + unit);
        return std::make_shared<RecordingBanner>(log, position);
    }
    std::shared_ptr<platform::InterstitialAd> createInterstitial(const std::string& unit) override {
        log.add("interstitial create " + unit);
        lastInterstitial = std::make_shared<RecordingInterstitial>(log, interstitialsLoad);
        return lastInterstitial;
    }
    void start(const std::string& mediaId) override { log.add("primary start " + mediaId); }
    bool canShow(const std::string& zone) const override {
        log.add("primary canShow " + zone);
        return primaryReady;
    }
    void show(const std::string& zone) override {
        log.add("primary show " + zone + videoMarkNow());
    }
    bool isReady() const override {
        log.add("second isReady");
        return secondReady;
    }
    void show() override { log.add("second show" + videoMarkNow()); }
};

// Puts the recorder in place once the base fixture has built the engine and before a test loads a
// scene, so a scene's first ad call is already recorded.
class AdCallOrderTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        recorder_ = std::make_shared<RecordingAds>();
        engine().setAdServices(recorder_);
    }
    RecordingAds& rec() { return *recorder_; }
    // Empties the log as it returns it, so each expectation covers only the calls since the last
    // take.
    Strings takeCalls() { return std::exchange(rec().log.calls, {}); }

  private:
    std::shared_ptr<RecordingAds> recorder_;
};

// Both consent states run in one engine: the first pass's banners are still held when the second
// starts, so only the second list has a destroy before each create.
TEST_F(AdCallOrderTest, BannerIsCreatedStoredThenLoadedInTheConsentForm) {
    for (bool agreed : {false, true}) {
        load("ads_noads");
        setConsent(agreed);
        load("ads_banners");
        // Banners are requested when the scene starts, in the first frame after the load.
        runFrames(1);
        Strings expected;
        if (!agreed) {
            expected = {"top create test-banner-top", "top load stored",
                        "bottom create test-banner-bottom", "bottom load stored"};
        } else {
            // The second start replaces the first banners, which go (kept deviation).
            expected = {
                "top destroy",    "top create test-banner-top",       "top load npa stored",
                "bottom destroy", "bottom create test-banner-bottom", "bottom load npa stored"};
        }
        EXPECT_EQ(takeCalls(), expected) << "consent " << agreed;
    }
}

TEST_F(AdCallOrderTest, HideHandlerHidesThenDestroys) {
    load("ads_banners");
    runFrames(1);
    // Drops the create and load lines, leaving only what the taps cause.
    takeCalls();
    engine().tap(engine().findObject("HideTop")->worldPosition());
    engine().tap(engine().findObject("HideTop")->worldPosition());  // nothing left to hide
    EXPECT_EQ(takeCalls(), (Strings{"top hide", "top destroy"}));
}

// No frame runs before the check: this request is made during the scene load itself, unlike the
// banners', which wait for the first frame.
TEST_F(AdCallOrderTest, InterstitialIsCreatedSubscribedThenLoaded) {
    load("ads_noads");
    setConsent(true);
    load("ads_opening");
    EXPECT_EQ(takeCalls(), (Strings{"interstitial create test-opening-interstitial",
                                    "interstitial load npa subscribed"}));
}

// interstitialsLoad stays false, so the return finds no loaded ad: the bottom banner is shown, and
// the unloaded interstitial is destroyed and asked for anew.
TEST_F(AdCallOrderTest, ReturnWithNothingLoadedShowsTheBannerThenReplacesTheInterstitial) {
    load("ads_room");
    runFrames(1);
    EXPECT_EQ(takeCalls(),
              (Strings{"interstitial create test-resume-interstitial",
                       "interstitial load subscribed", "bottom create test-banner-bottom",
                       "bottom load stored", "primary start test-video-media"}));
    backgroundAndBack();
    EXPECT_EQ(takeCalls(), (Strings{"bottom show", "interstitial destroy",
                                    "interstitial create test-resume-interstitial",
                                    "interstitial load subscribed"}));
}

// Consent is off for the room's first request and turned on before the ad closes; " npa" on the
// replacement shows that the flag is read again for each request.
TEST_F(AdCallOrderTest, ClosingTheResumeInterstitialAsksAgainInTheFormOfThatMoment) {
    rec().interstitialsLoad = true;
    load("ads_room");
    runFrames(1);
    backgroundAndBack();
    runFor(0.2f);
    setConsent(true);
    takeCalls();
    rec().lastInterstitial->close();
    EXPECT_EQ(takeCalls(),
              (Strings{"interstitial destroy", "interstitial create test-resume-interstitial",
                       "interstitial load npa subscribed"}));
}

struct MovieCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    bool consent, primaryReady, secondReady;
    Strings calls;
};

class MoviePlayCallsTest : public AdCallOrderTest, public ::testing::WithParamInterface<MovieCase> {
  protected:
    // The room with the case's consent and the services' readiness, one frame in.
    const MovieCase& enterRoom() {
        const MovieCase& c = GetParam();
        load("ads_noads");
        setConsent(c.consent);
        rec().primaryReady = c.primaryReady;
        rec().secondReady = c.secondReady;
        load("ads_room");
        runFrames(1);
        return c;
    }
};

// Queries are recorded too, so a case also fixes who is not asked: in PrimaryFirst the second
// service gets no isReady.
TEST_P(MoviePlayCallsTest, MoviePlayAsksTheServicesInOrder) {
    const MovieCase& c = enterRoom();
    takeCalls();
    engine().tap(engine().findObject("Canvas/WatchVideo")->worldPosition());
    EXPECT_EQ(takeCalls(), c.calls);
}

// A tap that plays nothing says so for the notice's time, and only then.
TEST_P(MoviePlayCallsTest, NoticeShowsExactlyWhenNoVideoPlays) {
    const MovieCase& c = enterRoom();
    platform::Object* notice = engine().findObject("Canvas/NoVideoNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->shown());
    // A list that ends with this query has no show after it, so no video played; only NothingReady
    // ends that way. back() needs every case to list at least one call.
    bool nothingPlays = c.calls.back() == "second isReady";
    engine().tap(engine().findObject("Canvas/WatchVideo")->worldPosition());
    runFrames(1);
    EXPECT_EQ(notice->shown(), nothingPlays);
    // The notice must still be up after 1.5 s and gone 1 s later, so its time must end between
    // about 1.5 and 2.5 s after the tap.
    runFor(1.5f);
    EXPECT_EQ(notice->shown(), nothingPlays);
    runFor(1);
    EXPECT_FALSE(notice->shown());
}

// The values are consent, primaryReady and secondReady, then the calls. NothingReady has a ready
// primary and still plays nothing, because consent rules the primary out and the second is empty.
// Wherever a video plays, the bottom banner is hidden before the show.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoviePlayCallsTest,
    ::testing::Values(MovieCase{"PrimaryFirst",
                                false,
                                true,
                                true,
                                {"primary canShow test-video-zone", "bottom hide",
                                 "primary show test-video-zone mark"}},
                      MovieCase{"SecondWhenPrimaryEmpty",
                                false,
                                false,
                                true,
                                {"primary canShow test-video-zone", "second isReady", "bottom hide",
                                 "second show mark"}},
                      // After consent the primary service is not asked at all.
                      MovieCase{"ConsentSkipsPrimary",
                                true,
                                true,
                                true,
                                {"second isReady", "bottom hide", "second show mark"}},
                      MovieCase{"NothingReady", true, true, false, {"second isReady"}}),
    [](const ::testing::TestParamInfo<MovieCase>& info) { return std::string(info.param.name); });

}  // namespace
