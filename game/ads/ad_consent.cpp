/*
 * Reads and writes the flags the ad code depends on and turns the consent answer into a request;
 * no flag value is cached here.
 */
#include "game/ads/ad_consent.h"

#include "game/state/flag_manager.h"
#include "game/state/flags.h"

bool nonPersonalisedAds() {
    return consentFlag(consent::kAgreedNonPersonalised);
}

platform::AdRequest buildAdRequest(bool nonPersonalised) {
    platform::AdRequest request;
    if (nonPersonalised) request.addExtra("npa", "1");
    return request;
}

bool videoAdMark() {
    return gameFlag(flag::kVideoAdShown);
}
void setVideoAdMark(bool value) {
    setGameFlag(flag::kVideoAdShown, value);
}
