#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backends/ads_sim/ad_fetch.h"
#include "platform/ads.h"

namespace ads_sim {

class SimulatedAds;

// A banner of the simulated service. Once its services are gone (the engine has ended)
// every call does nothing.
class SimulatedBanner : public platform::BannerView {
  public:
    SimulatedBanner(std::weak_ptr<SimulatedAds> owner, std::string adUnitId,
                    platform::AdPosition position);

    void loadAd(const platform::AdRequest& request) override;
    void show() override { hidden_ = false; }
    void hide() override { hidden_ = true; }
    void destroy() override { destroyed_ = true; }

    // A banner is on screen once one of its loads has arrived, while neither hidden nor
    // destroyed; a later failed load keeps what it showed.
    bool onScreen() const { return hasAd_ && !hidden_ && !destroyed_; }
    bool destroyed() const { return destroyed_; }
    void advance(double now);
    const std::string& adUnitId() const { return adUnitId_; }
    platform::AdPosition position() const { return position_; }

  private:
    std::weak_ptr<SimulatedAds> owner_;
    std::string adUnitId_;
    platform::AdPosition position_;
    AdFetch fetch_;
    bool hasAd_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
};

class SimulatedInterstitial : public platform::InterstitialAd,
                              public std::enable_shared_from_this<SimulatedInterstitial> {
  public:
    SimulatedInterstitial(std::weak_ptr<SimulatedAds> owner, std::string adUnitId);

    void loadAd(const platform::AdRequest& request) override;
    bool isLoaded() const override { return !destroyed_ && fetch_.loaded(); }
    bool hasFailed() const override { return fetch_.state == AdFetch::State::Failed; }
    void show() override;
    void destroy() override;
    void onAdClosed(ClosedHandler handler) override;

    void advance(double now) { fetch_.finishIfDue(now); }
    bool destroyed() const { return destroyed_; }
    // Runs the subscribers of the closed notification.
    void notifyClosed();

  private:
    std::weak_ptr<SimulatedAds> owner_;
    std::string adUnitId_;
    AdFetch fetch_;
    std::vector<ClosedHandler> closedHandlers_;
    bool destroyed_ = false;
};

}  // namespace ads_sim
