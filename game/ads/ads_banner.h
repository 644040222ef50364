#pragma once

#include <memory>
#include <string>

#include "game/ads/ad_consent.h"
#include "platform/ads.h"
#include "platform/component.h"

// A banner component: when its scene starts it makes a new banner the class's current one
// and loads it. The current banner belongs to the class, not to a component, so it outlives
// the scene that asked for it and the hide functions reach it from any scene.
template <platform::AdPosition Position>
class AdsBanner : public platform::Component {
  public:
    std::string Android_Banner;  // the banner's ad unit identifier, set in the scene

    // One per class (and thread: the room check plays rooms on several at once), empty
    // until a component of the class first starts.
    static thread_local std::shared_ptr<platform::BannerView> bannerView;

    // A class without a live banner ignores these.
    static void showCurrent() {
        if (bannerView) bannerView->show();
    }
    static void hideCurrent() {
        if (bannerView) bannerView->hide();
    }
    static void destroyCurrent() {
        if (!bannerView) return;
        bannerView->destroy();
        bannerView.reset();
    }
    static void hideThenDestroyCurrent() {
        hideCurrent();
        destroyCurrent();
    }

  protected:
    // Create, make it the class's current banner, then load it with a request built just
    // now, so that consent is read at the moment of asking.
    // The banner held before is destroyed: once replaced, nothing could reach it to hide it,
    // and it would stay on screen over every later scene.
    void requestBanner(bool nonPersonalised) {
        if (bannerView) bannerView->destroy();
        bannerView = platform::bannerAds().createBanner(Android_Banner,
                                                        platform::AdSize::SmartBanner, Position);
        bannerView->loadAd(buildAdRequest(nonPersonalised));
    }
};

template <platform::AdPosition Position>
thread_local std::shared_ptr<platform::BannerView> AdsBanner<Position>::bannerView;

// The top banner; its request steps are the plain and the non-personalised one.
class AdsHeader : public AdsBanner<platform::AdPosition::Top> {
  public:
    void start() override { nonPersonalisedAds() ? GdRequestBanner1() : RequestBanner1(); }

  private:
    void RequestBanner1() { requestBanner(false); }
    void GdRequestBanner1() { requestBanner(true); }
};

// The bottom banner, with the same two request steps.
class AdsFooter : public AdsBanner<platform::AdPosition::Bottom> {
  public:
    void start() override { nonPersonalisedAds() ? GdRequestBanner2() : RequestBanner2(); }

  private:
    void RequestBanner2() { requestBanner(false); }
    void GdRequestBanner2() { requestBanner(true); }
};
