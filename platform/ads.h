#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

// The three ad services the game shows ads through. Each port picks its own: desktop builds
// and tests simulate them, a phone binds them to the ad networks' own libraries. Every call
// is made on the main thread and every notification arrives on it, inside the frame loop.

// What goes with one ad request; the non-personalised form carries "npa" = "1".
struct AdRequest {
    std::map<std::string, std::string> extras;
    AdRequest& addExtra(const std::string& key, const std::string& value) {
        extras[key] = value;
        return *this;
    }
};

enum class AdPosition { Top, Bottom };

// The full-screen-width banner whose height the service fits to the screen.
enum class AdSize { SmartBanner };

// The event argument of an ad notification; it carries nothing the game needs.
struct AdEventArgs {};

// A banner at the top or the bottom of the screen. Once loaded it is displayed at its
// position without any further call until it is hidden or destroyed. Every call on a
// destroyed banner does nothing.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

// A full-screen ad shown on demand once it has loaded. Showing uses it up: it reads not
// loaded afterwards.
class InterstitialAd {
  public:
    using ClosedHandler = std::function<void(InterstitialAd& sender, const AdEventArgs& args)>;
    virtual ~InterstitialAd() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // The last request ended without an ad: this one will never load (a service that does
    // not report it reads false, and its ad may still arrive).
    virtual bool hasFailed() const { return false; }
    virtual void show() = 0;
    virtual void destroy() = 0;
    // Subscribes to "the player has closed this ad".
    virtual void onAdClosed(ClosedHandler handler) = 0;
};

// The banner and interstitial ad service.
class BannerAdService {
  public:
    virtual ~BannerAdService() = default;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size,
                                                     AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId) = 0;
};

// The primary video ad service: set up once with a media identifier, then asked per zone.
class PrimaryVideoAdService {
  public:
    virtual ~PrimaryVideoAdService() = default;
    virtual void start(const std::string& mediaId) = 0;
    virtual bool canShow(const std::string& zoneId) const = 0;
    virtual void show(const std::string& zoneId) = 0;
};

// The second video ad service: it sets itself up and offers a default placement.
class SecondVideoAdService {
  public:
    virtual ~SecondVideoAdService() = default;
    virtual bool isReady() const = 0;
    virtual void show() = 0;
};

BannerAdService& bannerAds();
PrimaryVideoAdService& primaryVideoAds();
SecondVideoAdService& secondVideoAds();

// What the engine is given to serve the three functions above.
class AdServices {
  public:
    virtual ~AdServices() = default;
    virtual BannerAdService& banners() = 0;
    virtual PrimaryVideoAdService& primaryVideo() = 0;
    virtual SecondVideoAdService& secondVideo() = 0;
};

}  // namespace platform
