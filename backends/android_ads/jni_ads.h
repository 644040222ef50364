#pragma once

#include <map>
#include <memory>
#include <string>

#include "backends/android_ads/event_queue.h"
#include "backends/android_ads/java_bridge.h"
#include "platform/ads.h"

namespace engine {
class Engine;
}

namespace android_ads {

class JniInterstitial;

// The ad services of the Android build: every call of the game goes to the ad networks
// through org.escape.game.AdBridge; the networks' notifications (an interstitial closed)
// come back from the UI thread through interstitialClosed() and reach the game from the
// frame loop, on the game thread. Ads are known to Java by a number (their handle).
class JniAds : public platform::AdServices, public std::enable_shared_from_this<JniAds> {
  public:
    explicit JniAds(std::unique_ptr<JavaBridge> bridge);
    ~JniAds() override;

    platform::BannerAdService& banners() override;
    platform::PrimaryVideoAdService& primaryVideo() override;
    platform::SecondVideoAdService& secondVideo() override;

    // Makes these the services that the networks' notifications reach (the newest wins).
    void listen();
    // Any thread (the exported JNI function): queues the notification.
    static void interstitialClosed(int handle);
    // The game thread, once a frame: delivers what the networks reported, each through
    // `run` (the engine's dispatch, so that a failing handler is logged and the store
    // committed).
    void deliverNotifications(const EventQueue::Runner& run);

    // Used by the ad objects.
    JavaBridge& bridge() { return *bridge_; }
    int newHandle() { return nextHandle_++; }
    void track(int handle, std::weak_ptr<JniInterstitial> ad) { interstitials_[handle] = ad; }

  private:
    class Banners;
    class PrimaryVideo;
    class SecondVideo;

    void closed(int handle);

    std::unique_ptr<JavaBridge> bridge_;
    std::unique_ptr<Banners> banners_;
    std::unique_ptr<PrimaryVideo> primary_;
    std::unique_ptr<SecondVideo> second_;
    std::map<int, std::weak_ptr<JniInterstitial>> interstitials_;
    int nextHandle_ = 1;
};

// Makes JNI ad services the engine's and drains their notifications in every frame.
std::shared_ptr<JniAds> installJniAds(engine::Engine& engine, JavaBridge::EnvSource env);

}  // namespace android_ads
