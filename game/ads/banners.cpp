/*
 * Forwards each call to the shared current banner of AdsHeader (top) or AdsFooter (bottom),
 * keeping no state here.
 */
#include "game/ads/banners.h"

#include "game/ads/ads_banner.h"

void hideCurrentTopBanner() {
    AdsHeader::hideCurrent();
}
void hideCurrentBottomBanner() {
    AdsFooter::hideCurrent();
}
void showCurrentBottomBanner() {
    AdsFooter::showCurrent();
}
void hideCurrentBanners() {
    hideCurrentTopBanner();
    hideCurrentBottomBanner();
}
