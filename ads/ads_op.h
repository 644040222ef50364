#pragma once

#include "ads/interstitial_slot.h"
#include "platform/ads.h"
#include "platform/component.h"
#include "platform/object.h"

// The opening interstitial: asked for when the component is created and shown 8 seconds
// later if it has arrived by then. There is no second attempt.
class AdsOP : public platform::Component {
  public:
    // The setting that holds this interstitial's ad unit identifier.
    static constexpr const char* kAdUnitIdSetting = "adsOpeningInterstitialId";
    static constexpr float kShowDelay = 8;

    platform::ObjectRef nowload;  // a loading cover that this component only hides

    void awake() override;
    void RequestInterstitial();
    void GdRequestInterstitial();
    void HandleOnAdClosed(platform::InterstitialAd& sender, const platform::AdEventArgs& args);
    // Reached by name after the delay ("opads").
    void opads();

  private:
    void requestInterstitial(bool nonPersonalised);

    InterstitialSlot interstitial;
};
