#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/ads_sim/ad_fetch.h"
#include "platform/ads.h"
#include "platform/geometry.h"
#include "platform/gui.h"

namespace engine {
class Engine;
}

namespace ads_sim {

using engine::Engine;
class SimulatedBanner;
class SimulatedInterstitial;

// One ad request as the simulated services saw it.
struct AdRecord {
    enum class Service { Banner, Interstitial, PrimaryVideo, SecondVideo };
    Service service;
    std::string id;  // the ad unit identifier, or the video zone ("" for the second service)
    platform::AdPosition position = platform::AdPosition::Top;  // banners only
    std::map<std::string, std::string> extras;
};

// What a full-screen ad on screen is.
enum class FullScreenAd { None, Interstitial, PrimaryVideo, SecondVideo };

// Ad services for machines without an ad network. To the game they behave like the real
// ones: requests load after a delay or fail, a loaded banner is displayed in its strip at the
// top or bottom of the screen until hidden or destroyed, interstitials and videos cover the
// screen and take the app to the background until the player taps their close control, and
// closed notifications arrive on the main thread in the next frame. Every request is recorded
// with its extras.
class SimulatedAds : public platform::AdServices,
                     public std::enable_shared_from_this<SimulatedAds> {
  public:
    SimulatedAds(Engine& engine, float loadDelay);
    ~SimulatedAds() override;

    platform::BannerAdService& banners() override;
    platform::PrimaryVideoAdService& primaryVideo() override;
    platform::SecondVideoAdService& secondVideo() override;

    // Whether the requests made from now on load (after the delay) or fail: of every
    // service, or of one.
    void setFill(bool loads) { fill_.fill(loads); }
    void setFill(AdRecord::Service service, bool loads) { fill_[index(service)] = loads; }
    bool fill(AdRecord::Service service) const { return fill_[index(service)]; }
    // On a phone a full-screen ad takes the app to the background until it is closed; the
    // simulation does the same unless told not to (tests that drive the pauses themselves).
    void setPausesApp(bool pauses) { pausesApp_ = pauses; }
    void setLoadDelay(float seconds) { loadDelay_ = seconds; }
    float loadDelay() const { return loadDelay_; }
    const std::vector<AdRecord>& requests() const { return requests_; }

    // What the player sees.
    struct BannerOnScreen {
        platform::AdPosition position;
        std::string adUnitId;
    };
    std::vector<BannerOnScreen> bannersOnScreen() const;
    FullScreenAd fullScreen() const { return shown_ ? shown_->kind : FullScreenAd::None; }
    std::string fullScreenId() const { return shown_ ? shown_->id : std::string(); }
    // Where the close control of the full-screen ad is, in canvas units.
    std::optional<platform::Vec2> closeControl() const;

    // Frame loop: finishes the loads whose time has come and delivers closed notifications.
    void advance();
    // GUI pass: banners, then the full-screen ad with its close control.
    void draw();
    // A tap on the canvas; a full-screen ad takes every tap, its close control closes it.
    bool tap(platform::Vec2 point);

    // Used by the ad objects.
    Engine& engine() { return engine_; }
    double now() const;
    void record(AdRecord record) { requests_.push_back(std::move(record)); }
    void beginFetch(AdFetch& fetch, AdRecord::Service service, const std::string& id);
    void keep(std::shared_ptr<SimulatedBanner> banner) { banners_.push_back(std::move(banner)); }
    void track(std::weak_ptr<SimulatedInterstitial> ad) { interstitials_.push_back(std::move(ad)); }
    bool presentInterstitial(std::shared_ptr<SimulatedInterstitial> ad, const std::string& id);
    bool presentVideo(FullScreenAd kind, const std::string& id);
    void dismiss(const SimulatedInterstitial& ad);  // a destroyed ad leaves the screen quietly

  private:
    class Banners;
    class PrimaryVideo;
    class SecondVideo;
    struct Shown {
        FullScreenAd kind;
        std::string id;
        std::shared_ptr<SimulatedInterstitial> interstitial;
    };

    void close();
    void deliverClosed();
    void leaveOrReturnToTheApp();
    void paintTextures();
    platform::Rect closeRectOnScreen() const;

    Engine& engine_;
    float loadDelay_;
    static size_t index(AdRecord::Service s) { return static_cast<size_t>(s); }
    std::array<bool, 4> fill_{true, true, true, true};
    std::vector<AdRecord> requests_;
    std::unique_ptr<Banners> bannerService_;
    std::unique_ptr<PrimaryVideo> primary_;
    std::unique_ptr<SecondVideo> second_;
    // Banners stay on screen until destroyed, also when the game no longer holds them.
    std::vector<std::shared_ptr<SimulatedBanner>> banners_;
    std::vector<std::weak_ptr<SimulatedInterstitial>> interstitials_;
    std::optional<Shown> shown_;
    bool pausesApp_ = true;
    bool appInBackground_ = false;
    std::vector<std::shared_ptr<SimulatedInterstitial>> closedToNotify_;
    platform::Texture bannerTexture_, interstitialTexture_, videoTexture_, closeTexture_;
};

// Makes simulated ad services the engine's, reading the load delay from the content setting
// "adsLoadDelay" (seconds, 1 when absent).
std::shared_ptr<SimulatedAds> installSimulatedAds(Engine& engine);

}  // namespace ads_sim
