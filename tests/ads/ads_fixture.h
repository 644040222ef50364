#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/engine_setup.h"
#include "app/game_kinds.h"
#include "backends/ads_sim/simulated_ads.h"
#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "game/ads/ads_banner.h"
#include "game/state/flag_manager.h"
#include "game/state/flags.h"

// An engine on the test content with the simulated ad services, and the class-wide banners
// cleared, since they outlive every scene and so every engine of the test program.
class AdsTest : public ::testing::Test {
  public:
    // The game's fixed numbers, written out so that a wrong constant in the game shows.
    static constexpr int kVideoAdMark = 150;  // game flag: a video ad has just been started
    static constexpr int kAgreedFlag = 1;     // consent flag: ask for non-personalised ads

  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        static bool registered = (registerGameKinds(), true);
        (void)registered;
        AdsHeader::bannerView.reset();
        AdsFooter::bannerView.reset();
        engine_ =
            std::make_unique<engine::Engine>(engine::Content(FIXTURE_CONTENT_DIR),
                                             std::make_unique<engine::MemoryStore>(), backend_);
        setUpEngine(*engine_);
        ads_ = dynamic_cast<ads_sim::SimulatedAds*>(engine_->adServices());
        ASSERT_NE(ads_, nullptr);
    }

    void TearDown() override {
        engine_.reset();
        AdsHeader::bannerView.reset();
        AdsFooter::bannerView.reset();
    }

    engine::Engine& engine() { return *engine_; }
    ads_sim::SimulatedAds& ads() { return *ads_; }

    void load(const std::string& scene) { ASSERT_TRUE(engine_->loadSceneNow(scene)); }
    void runFrames(int count) {
        for (int i = 0; i < count; i++) engine_->frame(kFrame);
    }
    void runFor(float seconds) { runFrames(static_cast<int>(std::ceil(seconds / kFrame))); }

    // The app goes to the background and comes back, one frame apart.
    void backgroundAndBack() {
        engine_->setPaused(true);
        runFrames(1);
        engine_->setPaused(false);
    }

    std::vector<bool>& flags() { return FlagManager::Instance()->flags; }
    void setConsent(bool agreed) { GdManager::Instance()->flags[kAgreedFlag] = agreed; }

    int bannersAt(platform::AdPosition position) {
        int count = 0;
        for (auto& b : ads_->bannersOnScreen()) count += b.position == position;
        return count;
    }

    // The requests made since the last call, each as SERVICE-or-position and its npa extra.
    std::vector<std::string> newRequests() {
        std::vector<std::string> out;
        const auto& all = ads_->requests();
        for (; seen_ < all.size(); seen_++) out.push_back(describe(all[seen_]));
        return out;
    }

    bool closeFullScreenAd() {
        auto point = ads_->closeControl();
        if (!point) return false;
        engine_->tap(*point);
        return true;
    }

  private:
    static std::string describe(const ads_sim::AdRecord& r) {
        using S = ads_sim::AdRecord::Service;
        std::string what = r.service == S::Banner
                               ? (r.position == platform::AdPosition::Top ? "top" : "bottom")
                           : r.service == S::Interstitial ? r.id
                           : r.service == S::PrimaryVideo ? "primary"
                                                          : "second";
        auto npa = r.extras.find("npa");
        bool nonPersonalised = npa != r.extras.end() && npa->second == "1";
        return what + (nonPersonalised ? " npa" : "") +
               (r.extras.size() > (nonPersonalised ? 1u : 0u) ? " +extra" : "");
    }

    headless::HeadlessBackend backend_;
    std::unique_ptr<engine::Engine> engine_;
    ads_sim::SimulatedAds* ads_ = nullptr;
    size_t seen_ = 0;
};
