/*
 * Stands in for an ad network: ads arrive or fail after a delay, and a single slot holds the
 * full-screen ad on display. The game asks through three small service objects that point back to
 * SimulatedAds, which owns the slot, the request log and the settings. Once a frame advance()
 * finishes due fetches, delivers closed notifications and pauses or resumes the app, while drawing
 * and taps come in through hooks of their own. The services must live in a shared_ptr, as
 * installSimulatedAds arranges, because the ad objects receive weak pointers to them.
 */
#include "backends/ads_sim/simulated_ads.h"

#include <algorithm>
#include <cmath>

#include "backends/ads_sim/simulated_ad_views.h"
#include "engine/engine.h"
#include "engine/numbers.h"

namespace ads_sim {

using platform::AdPosition;

class SimulatedAds::Banners : public platform::BannerAdService {
  public:
    explicit Banners(SimulatedAds& ads) : ads_(ads) {}
    std::shared_ptr<platform::BannerView> createBanner(const std::string& adUnitId,
                                                       platform::AdSize,
                                                       AdPosition position) override {
        auto banner = std::make_shared<SimulatedBanner>(ads_.weak_from_this(), adUnitId, position);
        ads_.keep(banner);
        return banner;
    }
    std::shared_ptr<platform::InterstitialAd> createInterstitial(
        const std::string& adUnitId) override {
        auto ad = std::make_shared<SimulatedInterstitial>(ads_.weak_from_this(), adUnitId);
        // The list holds interstitials weakly, so one the game lets go of drops out, unless shown_
        // or closedToNotify_ still holds it.
        ads_.track(ad);
        return ad;
    }

  private:
    SimulatedAds& ads_;
};

// A video service keeps one ad ready when it can: it fetches one when set up, again after
// each shown ad, and retries after a failed fetch.
class VideoStock {
  public:
    // The state is tested after finishIfDue, so a failed fetch restarts in the same call. With a
    // delay of 1 and fill off, a fetch begun at 10 fails at 11 and its successor is due at 12.
    void advance(SimulatedAds& ads, AdRecord::Service service, const std::string& id) {
        fetch_.finishIfDue(ads.now());
        if (fetch_.state == AdFetch::State::Failed || fetch_.state == AdFetch::State::Idle)
            ads.beginFetch(fetch_, service, id);
    }
    bool ready() const { return fetch_.loaded(); }
    void useUp() { fetch_.useUp(); }

  private:
    AdFetch fetch_;
};

class SimulatedAds::PrimaryVideo : public platform::PrimaryVideoAdService {
  public:
    explicit PrimaryVideo(SimulatedAds& ads) : ads_(ads) {}
    void start(const std::string& mediaId) override {
        if (started_) return;  // set up once per run, as the real service is
        // Refused before started_ is set, so a later call with a real identifier still works. An
        // empty one let through would make beginFetch log an error every frame.
        if (mediaId.empty()) {
            ads_.engine().logError("the video ad media identifier is empty");
            return;
        }
        started_ = true;
        mediaId_ = mediaId;
    }
    bool canShow(const std::string& zoneId) const override {
        return started_ && !zoneId.empty() && stock_.ready();
    }
    void show(const std::string& zoneId) override {
        // Recorded before the check, so refused shows are in the log too. The ad is used up only
        // once it has the screen: if another ad holds the slot, this one stays ready.
        ads_.record({AdRecord::Service::PrimaryVideo, zoneId, {}, {}});
        if (canShow(zoneId) && ads_.presentVideo(FullScreenAd::PrimaryVideo, zoneId))
            stock_.useUp();
    }
    void advance() {
        if (started_) stock_.advance(ads_, AdRecord::Service::PrimaryVideo, mediaId_);
    }

  private:
    SimulatedAds& ads_;
    bool started_ = false;
    std::string mediaId_;
    VideoStock stock_;
};

class SimulatedAds::SecondVideo : public platform::SecondVideoAdService {
  public:
    explicit SecondVideo(SimulatedAds& ads) : ads_(ads) {}
    bool isReady() const override { return stock_.ready(); }
    void show() override {
        ads_.record({AdRecord::Service::SecondVideo, "", {}, {}});
        if (isReady() && ads_.presentVideo(FullScreenAd::SecondVideo, "")) stock_.useUp();
    }
    // This service sets itself up: it starts fetching in the first frame.
    void advance() { stock_.advance(ads_, AdRecord::Service::SecondVideo, "default placement"); }

  private:
    SimulatedAds& ads_;
    VideoStock stock_;
};

SimulatedAds::SimulatedAds(Engine& engine, float loadDelay)
    : engine_(engine),
      loadDelay_(loadDelay),
      bannerService_(std::make_unique<Banners>(*this)),
      primary_(std::make_unique<PrimaryVideo>(*this)),
      second_(std::make_unique<SecondVideo>(*this)),
      bannerTexture_(8, 2),
      interstitialTexture_(4, 4),
      videoTexture_(4, 4),
      closeTexture_(8, 8) {
    paintTextures();
}

// Defined here, where the nested service classes are complete, as their unique_ptr members need
// for deletion.
SimulatedAds::~SimulatedAds() = default;

platform::BannerAdService& SimulatedAds::banners() {
    return *bannerService_;
}
platform::PrimaryVideoAdService& SimulatedAds::primaryVideo() {
    return *primary_;
}
platform::SecondVideoAdService& SimulatedAds::secondVideo() {
    return *second_;
}

double SimulatedAds::now() const {
    return engine_.now();
}

void SimulatedAds::beginFetch(AdFetch& fetch, AdRecord::Service service, const std::string& id) {
    if (id.empty()) {
        engine_.logError("an ad unit identifier is empty");
        fetch.fail();
        return;
    }
    // The outcome is fixed now: a later setFill or setLoadDelay affects only fetches begun after
    // it.
    fetch.begin(now(), loadDelay_, fill(service));
    // Its arrival may change the screen: a still one sleeps no longer than that.
    engine_.wakeAt(fetch.due);
}

std::vector<SimulatedAds::BannerOnScreen> SimulatedAds::bannersOnScreen() const {
    std::vector<BannerOnScreen> out;
    for (auto& banner : banners_)
        if (banner->onScreen()) out.push_back({banner->position(), banner->adUnitId()});
    return out;
}

void SimulatedAds::advance() {
    double t = now();
    if (shown_) leaveOrReturnToTheApp();
    std::erase_if(banners_, [](auto& b) { return b->destroyed(); });
    for (auto& banner : banners_) banner->advance(t);
    std::erase_if(interstitials_, [](auto& weak) {
        auto ad = weak.lock();
        return !ad || ad->destroyed();
    });
    for (auto& weak : interstitials_)
        if (auto ad = weak.lock()) ad->advance(t);
    primary_->advance();
    second_->advance();
    deliverClosed();
    // Comes after the notifications, so if another ad has taken the slot by now the app stays
    // paused instead of resuming for a frame.
    if (!shown_) leaveOrReturnToTheApp();
}

// The pause comes in the frame after the ad appears and the return in the frame after it
// is closed, just after its closed notification.
void SimulatedAds::leaveOrReturnToTheApp() {
    bool away = shown_.has_value() && pausesApp_;
    // The engine hears only of changes, so a pause set elsewhere is not overwritten every frame.
    if (away == appInBackground_) return;
    appInBackground_ = away;
    engine_.setPaused(away);
}

bool SimulatedAds::presentInterstitial(std::shared_ptr<SimulatedInterstitial> ad,
                                       const std::string& id) {
    if (shown_) return false;  // one full-screen ad at a time
    // The slot shares ownership, which keeps the ad alive on screen even if the game drops it.
    shown_ = Shown{FullScreenAd::Interstitial, id, std::move(ad)};
    return true;
}

bool SimulatedAds::presentVideo(FullScreenAd kind, const std::string& id) {
    if (shown_) return false;
    // With no interstitial here, close() queues no closed notification for a video.
    shown_ = Shown{kind, id, nullptr};
    return true;
}

void SimulatedAds::dismiss(const SimulatedInterstitial& ad) {
    // Only the ad in the slot is removed, without queuing a notification; the next advance()
    // resumes the app.
    if (shown_ && shown_->interstitial.get() == &ad) shown_.reset();
}

void SimulatedAds::close() {
    if (!shown_) return;
    // Queued before the slot is emptied, since the slot may hold the last reference to the ad.
    if (shown_->interstitial) closedToNotify_.push_back(shown_->interstitial);
    shown_.reset();
}

// Closed notifications wait for the frame loop, as a real service posts them to the main
// thread rather than calling the game from inside the tap.
void SimulatedAds::deliverClosed() {
    // The list is taken over first, so an ad closed by a handler waits for the next frame instead
    // of altering the list being walked.
    auto closed = std::move(closedToNotify_);
    closedToNotify_.clear();
    for (auto& ad : closed)
        if (!ad->destroyed()) engine_.dispatch([&] { ad->notifyClosed(); });
}

namespace {
// An empty setting gives 1 silently, "2.5" gives 2.5 and "0" is accepted; a negative value or
// other text is logged and gives 1.
float loadDelaySetting(Engine& engine) {
    constexpr float kDefault = 1;
    std::string text = engine.content().setting("adsLoadDelay");
    if (text.empty()) return kDefault;
    if (auto value = engine::parseFloat(text); value && *value >= 0) return *value;
    engine.logError("the setting adsLoadDelay is not a number of seconds: '" + text + "'");
    return kDefault;
}
}  // namespace

std::shared_ptr<SimulatedAds> installSimulatedAds(Engine& engine) {
    auto ads = std::make_shared<SimulatedAds>(engine, loadDelaySetting(engine));
    engine.setAdServices(ads);
    // The hooks hold the services weakly, so they do not prolong their life and do nothing once
    // they are gone.
    std::weak_ptr<SimulatedAds> weak = ads;
    engine.addFrameSystem([weak](float) {
        if (auto a = weak.lock()) a->advance();
    });
    engine.addOverlay([weak] {
        if (auto a = weak.lock()) a->draw();
    });
    engine.addTapLayer({[weak] {
                            auto a = weak.lock();
                            return a && a->fullScreen() != FullScreenAd::None;
                        },
                        [weak](platform::Vec2 point) {
                            if (auto a = weak.lock()) a->tap(point);
                        }});
    return ads;
}

}  // namespace ads_sim
