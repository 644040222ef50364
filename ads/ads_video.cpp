#include "ads/ads_video.h"

#include "ads/ad_consent.h"
#include "ads/banners.h"
#include "platform/ads.h"
#include "platform/settings.h"

void AdsVideo::start() {
    platform::primaryVideoAds().start(platform::setting(kMediaIdSetting));
}

void AdsVideo::MoviePlay() {
    std::string zone = platform::setting(kZoneIdSetting);
    if (platform::primaryVideoAds().canShow(zone) && !nonPersonalisedAds()) {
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
