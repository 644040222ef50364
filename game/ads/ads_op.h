#pragma once

#include "game/ads/interstitial_slot.h"
#include "platform/ads.h"
#include "platform/component.h"
#include "platform/object.h"

// The opening interstitial: asked for when the component is created and shown 8 seconds
// later if it has arrived by then. There is no second attempt. The loading cover stays only
// while that ad may still come: it goes when the ad is closed, when the request fails, or at
// the 8 seconds when nothing has arrived.
class AdsOP : public platform::Component {
  public:
    // The setting that holds this interstitial's ad unit identifier.
    static constexpr const char* kAdUnitIdSetting = "adsOpeningInterstitialId";
    static constexpr float kShowDelay = 8;

    platform::ObjectRef nowload;  // a loading cover that this component only hides

    void awake() override;
    void update() override;
    void RequestInterstitial();
    void GdRequestInterstitial();
    void HandleOnAdClosed(platform::InterstitialAd& sender, const platform::AdEventArgs& args);
    // Reached by name after the delay ("opads").
    void opads();

  private:
    void requestInterstitial(bool nonPersonalised);
    void liftCover();

    InterstitialSlot interstitial;
    bool coverLifted = false;
};
