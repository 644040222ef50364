/*
 * Connects the game's ad objects to Java in both directions. Outgoing calls run from a banner,
 * interstitial or video service straight through the JavaBridge, with a number standing for a
 * banner or interstitial. A closed interstitial comes back the other way: interstitialClosed
 * queues an event in the process-wide inbox, the frame system drains it, and closed looks the
 * number up and runs the ad's handlers. Banners and interstitials hold the services weakly, so
 * they may outlive them; listen must have been called before a notification can find its services.
 */
#include "backends/android_ads/jni_ads.h"

#include <mutex>
#include <vector>

#include "engine/engine.h"

namespace android_ads {

namespace {

// The one queue the UI thread posts to, and the services that drain it. The services may
// end (a new engine, a test) while a notification is on its way: it then finds no one.
struct Inbox {
    // Guards ads only; the queue has its own lock.
    std::mutex mutex;
    std::weak_ptr<JniAds> ads;
    EventQueue queue;
};
Inbox& inbox() {
    static Inbox box;
    return box;
}

}  // namespace

// A banner known to Java by its handle. Every call on a destroyed banner, or on one whose
// services have ended, does nothing.
class JniBanner : public platform::BannerView {
  public:
    JniBanner(std::weak_ptr<JniAds> ads, int handle) : ads_(std::move(ads)), handle_(handle) {}
    void loadAd(const platform::AdRequest& request) override {
        if (auto a = live()) a->bridge().loadBanner(handle_, request.extras);
    }
    void show() override {
        if (auto a = live()) a->bridge().showBanner(handle_);
    }
    void hide() override {
        if (auto a = live()) a->bridge().hideBanner(handle_);
    }
    void destroy() override {
        // Java is told first: once destroyed_ is set, live() returns null and the call would be
        // lost.
        if (auto a = live()) a->bridge().destroyBanner(handle_);
        destroyed_ = true;
    }

  private:
    std::shared_ptr<JniAds> live() { return destroyed_ ? nullptr : ads_.lock(); }
    std::weak_ptr<JniAds> ads_;
    int handle_;
    bool destroyed_ = false;
};

class JniInterstitial : public platform::InterstitialAd {
  public:
    JniInterstitial(std::weak_ptr<JniAds> ads, int handle)
        : ads_(std::move(ads)), handle_(handle) {}
    void loadAd(const platform::AdRequest& request) override {
        if (auto a = live()) a->bridge().loadInterstitial(handle_, request.extras);
    }
    bool isLoaded() const override {
        auto a = live();
        return a && a->bridge().isInterstitialLoaded(handle_);
    }
    void show() override {
        if (auto a = live()) a->bridge().showInterstitial(handle_);
    }
    void destroy() override {
        if (auto a = live()) a->bridge().destroyInterstitial(handle_);
        destroyed_ = true;
    }
    void onAdClosed(ClosedHandler handler) override { handlers_.push_back(std::move(handler)); }

    void notifyClosed() {
        // A close queued before destroy() can arrive after it; the handlers are then not run.
        if (destroyed_) return;
        auto handlers = handlers_;  // a handler may subscribe another
        for (auto& h : handlers) h(*this, platform::AdEventArgs{});
    }

  private:
    std::shared_ptr<JniAds> live() const { return destroyed_ ? nullptr : ads_.lock(); }
    std::weak_ptr<JniAds> ads_;
    int handle_;
    bool destroyed_ = false;
    std::vector<ClosedHandler> handlers_;
};

class JniAds::Banners : public platform::BannerAdService {
  public:
    explicit Banners(JniAds& ads) : ads_(ads) {}
    std::shared_ptr<platform::BannerView> createBanner(const std::string& adUnitId,
                                                       platform::AdSize,
                                                       platform::AdPosition position) override {
        int handle = ads_.newHandle();
        ads_.bridge().createBanner(handle, adUnitId, position == platform::AdPosition::Top);
        return std::make_shared<JniBanner>(ads_.weak_from_this(), handle);
    }
    std::shared_ptr<platform::InterstitialAd> createInterstitial(
        const std::string& adUnitId) override {
        int handle = ads_.newHandle();
        ads_.bridge().createInterstitial(handle, adUnitId);
        auto ad = std::make_shared<JniInterstitial>(ads_.weak_from_this(), handle);
        // The map keeps only a weak reference, so it does not prolong the ad's life; without the
        // entry closed() could not find the ad.
        ads_.track(handle, ad);
        return ad;
    }

  private:
    JniAds& ads_;
};

class JniAds::PrimaryVideo : public platform::PrimaryVideoAdService {
  public:
    explicit PrimaryVideo(JniAds& ads) : ads_(ads) {}
    // Only the first id counts; a later call is ignored even with a different one. Before the
    // first call canShow answers false and show does nothing.
    void start(const std::string& mediaId) override {
        if (started_) return;  // the service is set up once per run
        started_ = true;
        ads_.bridge().startPrimaryVideo(mediaId);
    }
    bool canShow(const std::string& zoneId) const override {
        return started_ && ads_.bridge().canShowPrimaryVideo(zoneId);
    }
    void show(const std::string& zoneId) override {
        if (started_) ads_.bridge().showPrimaryVideo(zoneId);
    }

  private:
    JniAds& ads_;
    bool started_ = false;
};

class JniAds::SecondVideo : public platform::SecondVideoAdService {
  public:
    explicit SecondVideo(JniAds& ads) : ads_(ads) {}
    bool isReady() const override { return ads_.bridge().isSecondVideoReady(); }
    void show() override { ads_.bridge().showSecondVideo(); }

  private:
    JniAds& ads_;
};

// The three services keep a reference to this object and are owned by it, so they are valid only
// as long as it lives.
JniAds::JniAds(std::unique_ptr<JavaBridge> bridge)
    : bridge_(std::move(bridge)),
      banners_(std::make_unique<Banners>(*this)),
      primary_(std::make_unique<PrimaryVideo>(*this)),
      second_(std::make_unique<SecondVideo>(*this)) {}

// Defined here because unique_ptr needs the nested classes complete to delete them.
JniAds::~JniAds() = default;

platform::BannerAdService& JniAds::banners() {
    return *banners_;
}
platform::PrimaryVideoAdService& JniAds::primaryVideo() {
    return *primary_;
}
platform::SecondVideoAdService& JniAds::secondVideo() {
    return *second_;
}

void JniAds::interstitialClosed(int handle) {
    Inbox& box = inbox();
    std::weak_ptr<JniAds> ads;
    {
        std::lock_guard<std::mutex> lock(box.mutex);
        ads = box.ads;
    }
    // The target is fixed when the event is posted: a notification queued for services that end
    // before the drain is dropped, not passed to newer ones. The inbox lock is already released,
    // so the two mutexes are not held together.
    box.queue.post([ads, handle] {
        if (auto a = ads.lock()) a->closed(handle);
    });
}

// A shared_ptr must already own this object, since weak_from_this is empty before that; the
// constructor could not do this step.
void JniAds::listen() {
    std::lock_guard<std::mutex> lock(inbox().mutex);
    inbox().ads = weak_from_this();
}

void JniAds::deliverNotifications(const EventQueue::Runner& run) {
    inbox().queue.drain(run);
}

void JniAds::closed(int handle) {
    auto it = interstitials_.find(handle);
    if (it == interstitials_.end()) return;
    // The locked pointer keeps the ad alive while its handlers run, even if one of them drops the
    // game's last reference. An entry whose ad is gone is removed.
    if (auto ad = it->second.lock())
        ad->notifyClosed();
    else
        interstitials_.erase(it);
}

// The log and the frame system capture the engine by reference, so it must outlive both. The frame
// system holds the services weakly and does not keep them alive.
std::shared_ptr<JniAds> installJniAds(engine::Engine& engine, JavaBridge::EnvSource env) {
    auto bridge = std::make_unique<JavaBridge>(
        std::move(env), [&engine](const std::string& line) { engine.logError(line); });
    auto ads = std::make_shared<JniAds>(std::move(bridge));
    ads->listen();
    engine.setAdServices(ads);
    std::weak_ptr<JniAds> weak = ads;
    engine.addFrameSystem([weak, &engine](float) {
        if (auto a = weak.lock())
            a->deliverNotifications([&engine](const EventQueue::Event& e) { engine.dispatch(e); });
    });
    return ads;
}

}  // namespace android_ads
