#include "game/ads/ads_bg.h"

#include "game/ads/ad_consent.h"
#include "game/ads/banners.h"

void AdsBG::awake() {
    setVideoAdMark(false);
    requestInConsentForm();
}

// Going to the background never shows an ad; only coming back can.
void AdsBG::onPause(bool paused) {
    if (!paused) comeBack();
}

void AdsBG::comeBack() {
    if (interstitial.loaded() && !videoAdMark()) {
        setCoverShown(true);
        invoke("insute", kShowDelay);
        return;
    }
    // The cover goes too: should this return come before the closed notification of the
    // interstitial on screen, the request below destroys that ad and its notification with
    // it, and nothing else would take the cover away.
    setCoverShown(false);
    setVideoAdMark(false);
    showCurrentBottomBanner();
    requestInConsentForm();
}

void AdsBG::insute() {
    interstitial.show();
}

void AdsBG::HandleOnAdClosed(platform::InterstitialAd&, const platform::AdEventArgs&) {
    setCoverShown(false);
    setVideoAdMark(false);
    requestInConsentForm();
}

void AdsBG::requestInConsentForm() {
    nonPersonalisedAds() ? GdRequestInterstitial2() : RequestInterstitial2();
}

void AdsBG::RequestInterstitial2() {
    requestInterstitial(false);
}
void AdsBG::GdRequestInterstitial2() {
    requestInterstitial(true);
}

void AdsBG::requestInterstitial(bool nonPersonalised) {
    interstitial.requestFor(*this, nonPersonalised);
}

void AdsBG::setCoverShown(bool shown) {
    platform::setShown(Load1, shown);
}
