// The ad functions that game code calls, served by the ad services given to the current
// engine. An engine without ad services (a build without an ad network: the desktop, the
// web page) answers like a network that never fills, and says so at once: no screen waits
// for an ad that cannot come.
#include "engine/engine.h"
#include "platform/ads.h"

namespace {

// Routes the platform's ad functions to the ad services of the current engine, or to a set of
// do-nothing objects when it has none. The choice is made in services() on each call, so it
// follows a change of engine. The fallback hands out real objects whose queries answer false, so
// game code can use what it gets without a null check.
class NoBanner : public platform::BannerView {
  public:
    void loadAd(const platform::AdRequest&) override {}
    void show() override {}
    void hide() override {}
    void destroy() override {}
};

class NoInterstitial : public platform::InterstitialAd {
  public:
    void loadAd(const platform::AdRequest&) override { requested_ = true; }
    bool isLoaded() const override { return false; }
    bool hasFailed() const override { return requested_; }
    void show() override {}
    void destroy() override {}
    void onAdClosed(ClosedHandler) override {}

  private:
    bool requested_ = false;
};

// One object plays every service role, so the accessors return *this through the matching base.
// Those bases are inherited privately, which leaves the accessors as the way in.
class NoAds : public platform::AdServices,
              platform::BannerAdService,
              platform::PrimaryVideoAdService,
              platform::SecondVideoAdService {
  public:
    platform::BannerAdService& banners() override { return *this; }
    platform::PrimaryVideoAdService& primaryVideo() override { return *this; }
    platform::SecondVideoAdService& secondVideo() override { return *this; }

  private:
    std::shared_ptr<platform::BannerView> createBanner(const std::string&, platform::AdSize,
                                                       platform::AdPosition) override {
        return std::make_shared<NoBanner>();
    }
    std::shared_ptr<platform::InterstitialAd> createInterstitial(const std::string&) override {
        return std::make_shared<NoInterstitial>();
    }
    void start(const std::string&) override {}
    bool canShow(const std::string&) const override { return false; }
    void show(const std::string&) override {}
    bool isReady() const override { return false; }
    void show() override {}
};

platform::AdServices& services() {
    // Static, so the reference handed out stays valid after the call.
    static NoAds none;
    platform::AdServices* installed = engine::Engine::current().adServices();
    return installed ? *installed : none;
}

}  // namespace

namespace platform {

BannerAdService& bannerAds() {
    return services().banners();
}
PrimaryVideoAdService& primaryVideoAds() {
    return services().primaryVideo();
}
SecondVideoAdService& secondVideoAds() {
    return services().secondVideo();
}

}  // namespace platform
