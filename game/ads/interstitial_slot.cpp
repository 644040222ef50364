/*
 * Replaces the held interstitial in a fixed order: destroy, create, subscribe, load, so the closed
 * handler is attached before loading begins.
 */
#include "game/ads/interstitial_slot.h"

#include "game/ads/ad_consent.h"

void InterstitialSlot::request(const std::string& adUnitId, bool nonPersonalised,
                               platform::InterstitialAd::ClosedHandler onClosed) {
    if (ad_) ad_->destroy();
    ad_ = platform::bannerAds().createInterstitial(adUnitId);
    ad_->onAdClosed(std::move(onClosed));
    ad_->loadAd(buildAdRequest(nonPersonalised));
}
