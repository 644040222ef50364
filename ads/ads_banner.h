#pragma once

#include <memory>
#include <string>

#include "ads/ad_consent.h"
#include "platform/ads.h"
#include "platform/component.h"

// A banner component: when its scene starts it makes a new banner the class's current one
// and loads it. The current banner belongs to the class, not to a component, so it outlives
// the scene that asked for it and the hide functions reach it from any scene.
template <platform::AdPosition Position>
class AdsBanner : public platform::Component {
  public:
    std::string Android_Banner;  // the banner's ad unit identifier, set in the scene

    // One per class, empty until a component of the class first starts.
    static inline std::shared_ptr<platform::BannerView> bannerView;

    void start() override { requestBanner(buildAdRequest(nonPersonalisedAds())); }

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

  private:
    // The banner held before is destroyed: once replaced, nothing could reach it to hide it,
    // and it would stay on screen over every later scene.
    void requestBanner(const platform::AdRequest& request) {
        if (bannerView) bannerView->destroy();
        bannerView = platform::bannerAds().createBanner(Android_Banner,
                                                        platform::AdSize::SmartBanner, Position);
        bannerView->loadAd(request);
    }
};

class AdsHeader : public AdsBanner<platform::AdPosition::Top> {};
class AdsFooter : public AdsBanner<platform::AdPosition::Bottom> {};
