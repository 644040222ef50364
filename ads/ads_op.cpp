/*
 * Runs once through a fixed sequence: awake requests an ad and sets the timer, opads shows the ad
 * if it has loaded, and its closing hides the cover.
 */
#include "ads/ads_op.h"

#include "ads/ad_consent.h"

void AdsOP::awake() {
    nonPersonalisedAds() ? GdRequestInterstitial() : RequestInterstitial();
    invoke("opads", kShowDelay);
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
    if (interstitial.loaded()) interstitial.show();
}

void AdsOP::HandleOnAdClosed(platform::InterstitialAd&, const platform::AdEventArgs&) {
    platform::setShown(nowload, false);
}
