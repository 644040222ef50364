#include "game/ads/ads_op.h"

#include "game/ads/ad_consent.h"

void AdsOP::awake() {
    nonPersonalisedAds() ? GdRequestInterstitial() : RequestInterstitial();
    invoke("opads", kShowDelay);
}

// A failed request leaves nothing to show at the 8 seconds: the cover need not wait for them.
void AdsOP::update() {
    if (!coverLifted && interstitial.failed()) liftCover();
}

void AdsOP::RequestInterstitial() {
    requestInterstitial(false);
}
void AdsOP::GdRequestInterstitial() {
    requestInterstitial(true);
}

void AdsOP::requestInterstitial(bool nonPersonalised) {
    interstitial.requestFor(*this, nonPersonalised);
}

void AdsOP::opads() {
    if (interstitial.loaded())
        interstitial.show();
    else
        liftCover();
}

void AdsOP::HandleOnAdClosed(platform::InterstitialAd&, const platform::AdEventArgs&) {
    liftCover();
}

void AdsOP::liftCover() {
    coverLifted = true;
    platform::setShown(nowload, false);
}
