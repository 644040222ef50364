/*
 * Implements the banner and interstitial objects that the game holds. Each keeps its own fetch,
 * but reaches SimulatedAds through a weak pointer for the request log, the clock and the
 * full-screen slot. An interstitial goes from loadAd, through a fetch that advance completes, to
 * show, which uses the ad up, so showing it again takes another loadAd.
 */
#include "backends/ads_sim/simulated_ad_views.h"

#include "backends/ads_sim/simulated_ads.h"

namespace ads_sim {

using platform::AdRequest;

SimulatedBanner::SimulatedBanner(std::weak_ptr<SimulatedAds> owner, std::string adUnitId,
                                 platform::AdPosition position)
    : owner_(std::move(owner)), adUnitId_(std::move(adUnitId)), position_(position) {}

void SimulatedBanner::loadAd(const AdRequest& request) {
    auto owner = owner_.lock();
    if (!owner || destroyed_) return;
    owner->record({AdRecord::Service::Banner, adUnitId_, position_, request.extras});
    // Calling this during a fetch starts the wait again with a new due time.
    owner->beginFetch(fetch_, AdRecord::Service::Banner, adUnitId_);
}

void SimulatedBanner::advance(double now) {
    if (fetch_.finishIfDue(now) && fetch_.loaded()) hasAd_ = true;
}

SimulatedInterstitial::SimulatedInterstitial(std::weak_ptr<SimulatedAds> owner,
                                             std::string adUnitId)
    : owner_(std::move(owner)), adUnitId_(std::move(adUnitId)) {}

void SimulatedInterstitial::loadAd(const AdRequest& request) {
    auto owner = owner_.lock();
    if (!owner || destroyed_) return;
    owner->record({AdRecord::Service::Interstitial, adUnitId_, {}, request.extras});
    owner->beginFetch(fetch_, AdRecord::Service::Interstitial, adUnitId_);
}

void SimulatedInterstitial::show() {
    auto owner = owner_.lock();
    if (!owner || !isLoaded()) return;
    // If another ad holds the screen, this one stays loaded and can be shown later.
    if (owner->presentInterstitial(shared_from_this(), adUnitId_)) fetch_.useUp();
}

void SimulatedInterstitial::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Destroying an ad on screen takes it down without a closed notification.
    closedHandlers_.clear();
    if (auto owner = owner_.lock()) owner->dismiss(*this);
}

void SimulatedInterstitial::onAdClosed(ClosedHandler handler) {
    if (!destroyed_ && handler) closedHandlers_.push_back(std::move(handler));
}

void SimulatedInterstitial::notifyClosed() {
    auto handlers = closedHandlers_;  // a handler may destroy this ad or subscribe again
    for (auto& handler : handlers) {
        // Tested before each handler, so once one destroys the ad the rest are skipped. A handler
        // added meanwhile waits for the next close.
        if (destroyed_) return;
        handler(*this, platform::AdEventArgs{});
    }
}

}  // namespace ads_sim
