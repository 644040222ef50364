/*
 * Plays a video ad on request from the first service able to supply one, or else raises a notice.
 * MoviePlay sets the notice's remaining time and update counts it down frame by frame, hiding the
 * notice once it runs out.
 */
#include "game/ads/ads_video.h"

#include "game/ads/ad_consent.h"
#include "game/ads/banners.h"
#include "platform/ads.h"
#include "platform/clock.h"
#include "platform/settings.h"

void AdsVideo::start() {
    platform::setShown(NoVideoNotice, false);
    platform::primaryVideoAds().start(platform::setting(kMediaIdSetting));
}

void AdsVideo::update() {
    if (noticeLeft_ <= 0) return;
    noticeLeft_ -= platform::deltaTime();
    if (noticeLeft_ <= 0) platform::setShown(NoVideoNotice, false);
}

void AdsVideo::MoviePlay() {
    std::string zone = platform::setting(kZoneIdSetting);
    // Consent first: after the player's agreement the primary service is not even asked.
    if (!nonPersonalisedAds() && platform::primaryVideoAds().canShow(zone)) {
        prepareForVideo();
        platform::primaryVideoAds().show(zone);
    } else if (platform::secondVideoAds().isReady()) {
        prepareForVideo();
        platform::secondVideoAds().show();
    } else {
        sayNoVideo();
    }
}

void AdsVideo::sayNoVideo() {
    platform::setShown(NoVideoNotice, true);
    // A further tap that finds no video while the notice is up starts its full time afresh.
    noticeLeft_ = noticeSeconds;
}

void AdsVideo::prepareForVideo() {
    hideCurrentBottomBanner();
    setVideoAdMark(true);
}
