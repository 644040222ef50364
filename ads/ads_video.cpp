/*
 * Plays a video ad from one of two services, after start has started the primary one.
 */
#include "ads/ads_video.h"

#include "ads/ad_consent.h"
#include "ads/banners.h"
#include "platform/ads.h"
#include "platform/settings.h"

void AdsVideo::start() {
    platform::primaryVideoAds().start(platform::setting(kMediaIdSetting));
}

// When neither service has an ad, nothing changes: the banner stays and the mark is not set.
void AdsVideo::MoviePlay() {
    std::string zone = platform::setting(kZoneIdSetting);
    // Consent first: after the player's agreement the primary service is not even asked.
    if (!nonPersonalisedAds() && platform::primaryVideoAds().canShow(zone)) {
        prepareForVideo();
        platform::primaryVideoAds().show(zone);
    } else if (platform::secondVideoAds().isReady()) {
        prepareForVideo();
        platform::secondVideoAds().show();
    }
}

void AdsVideo::prepareForVideo() {
    hideCurrentBottomBanner();
    setVideoAdMark(true);
}
