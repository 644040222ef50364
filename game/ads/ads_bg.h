#pragma once

#include "game/ads/interstitial_slot.h"
#include "platform/ads.h"
#include "platform/component.h"
#include "platform/object.h"

// The resume interstitial: shown when the app comes back from the background, unless the
// player has just watched a video ad (flag 150); then the bottom banner comes back instead.
class AdsBG : public platform::Component {
  public:
    // The setting that holds this interstitial's ad unit identifier.
    static constexpr const char* kAdUnitIdSetting = "adsResumeInterstitialId";
    static constexpr float kShowDelay = 0.1f;

    platform::ObjectRef Load1;  // a cover shown just before the interstitial

    void awake() override;
    void onPause(bool paused) override;
    void RequestInterstitial2();
    void GdRequestInterstitial2();
    void HandleOnAdClosed(platform::InterstitialAd& sender, const platform::AdEventArgs& args);
    // Reached by name after the delay ("insute").
    void insute();

  private:
    void comeBack();
    void requestInConsentForm();
    void requestInterstitial(bool nonPersonalised);
    void setCoverShown(bool shown);

    InterstitialSlot interstitial;
};
