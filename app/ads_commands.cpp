// Runner commands of the simulated ad services.
#include <memory>

#include "app/runner.h"
#include "backends/ads_sim/simulated_ads.h"
#include "engine/engine.h"
#include "game/ads/ads_bg.h"
#include "game/ads/ads_op.h"

namespace {
using ads_sim::AdRecord;
using ads_sim::SimulatedAds;

// Yields null when the engine's ad services are not the simulated ones, as dynamic_cast does for
// another type or a null pointer. Callers go through withAds, which turns that null into a failure
// message.
SimulatedAds* simulatedAds(ScenarioRunner& runner) {
    return dynamic_cast<SimulatedAds*>(runner.engine().adServices());
}

// Interstitials are told apart by the ad unit identifiers their components use.
std::string interstitialKind(const std::string& adUnitId, const engine::Content& content) {
    // An identifier that matches neither setting still gets a name, the plain "interstitial", so
    // an unexpected request shows up in the output.
    if (adUnitId == content.setting(AdsOP::kAdUnitIdSetting)) return "interstitial-open";
    if (adUnitId == content.setting(AdsBG::kAdUnitIdSetting)) return "interstitial-resume";
    return "interstitial";
}

std::string kindOf(const AdRecord& r, const engine::Content& content) {
    switch (r.service) {
        case AdRecord::Service::Banner:
            // Whatever is not at the top is reported as a bottom banner.
            return r.position == platform::AdPosition::Top ? "banner-top" : "banner-bottom";
        case AdRecord::Service::Interstitial:
            return interstitialKind(r.id, content);
        case AdRecord::Service::PrimaryVideo:
            return "video-primary";
        case AdRecord::Service::SecondVideo:
            return "video-second";
    }
    // Reached only by a value outside the cases above, since each of them returns.
    return "?";
}

bool nonPersonalised(const AdRecord& r) {
    // Only the exact text "1" counts. A request without the "npa" entry, or with another value in
    // it, is reported as personalised.
    auto npa = r.extras.find("npa");
    return npa != r.extras.end() && npa->second == "1";
}

std::string fullScreenName(const SimulatedAds& ads, const engine::Content& content) {
    switch (ads.fullScreen()) {
        case ads_sim::FullScreenAd::None:
            return "none";
        case ads_sim::FullScreenAd::Interstitial:
            // The same naming as in "print ads", so a script can match the ad on screen with the
            // request that brought it.
            return interstitialKind(ads.fullScreenId(), content);
        case ads_sim::FullScreenAd::PrimaryVideo:
            return "video-primary";
        case ads_sim::FullScreenAd::SecondVideo:
            return "video-second";
    }
    return "?";
}

// The string that fn returns is the command's own result: "" for success, else the reason that
// stops the script.
std::string withAds(ScenarioRunner& runner, const std::function<std::string(SimulatedAds&)>& fn) {
    SimulatedAds* ads = simulatedAds(runner);
    return ads ? fn(*ads) : "this engine has no simulated ad services";
}
}  // namespace

void addAdsCommands(ScenarioRunner& runner) {
    // Shared with the "print ads" command, which runs long after this function has returned. With
    // 3 requests printed and a fourth made since, the next print shows the fourth alone.
    auto printed = std::make_shared<size_t>(0);  // requests already printed
    runner.addCommand("ads", [&runner](const ScenarioRunner::Args& a) {
        // The count is tested first, so a[0] is read only when there is exactly one argument.
        if (a.size() != 1 || (a[0] != "load" && a[0] != "fail" && a[0] != "close"))
            return std::string("usage: ads load|fail|close");
        return withAds(runner, [&](SimulatedAds& ads) -> std::string {
            if (a[0] != "close") {
                ads.setFill(a[0] == "load");
                return "";
            }
            // Closing is a tap at the control's point, sent through the engine like a player's.
            // With no control to tap the command fails.
            auto point = ads.closeControl();
            if (!point) return "no full-screen ad is shown";
            runner.engine().tap(*point);
            return "";
        });
    });
    runner.addCommand("print ads", [&runner, printed](const ScenarioRunner::Args&) {
        return withAds(runner, [&](SimulatedAds& ads) {
            auto& out = runner.out();
            out << "ads";
            const auto& requests = ads.requests();
            // Starts after the requests that earlier prints covered. Each entry reads kind:flag,
            // for example "banner-top:1" for a non-personalised top banner; with nothing new the
            // line is just "ads".
            for (size_t i = *printed; i < requests.size(); i++)
                out << " " << kindOf(requests[i], runner.engine().content()) << ":"
                    << (nonPersonalised(requests[i]) ? 1 : 0);
            *printed = requests.size();
            out << "\n";
            return std::string();
        });
    });
    runner.addCommand("print banners", [&runner](const ScenarioRunner::Args&) {
        return withAds(runner, [&](SimulatedAds& ads) {
            int top = 0, bottom = 0;
            for (auto& b : ads.bannersOnScreen())
                (b.position == platform::AdPosition::Top ? top : bottom)++;
            runner.out() << "banners top " << top << " bottom " << bottom << "\n";
            return std::string();
        });
    });
    runner.addCommand("print adclose", [&runner](const ScenarioRunner::Args&) {
        return withAds(runner, [&](SimulatedAds& ads) {
            auto point = ads.closeControl();
            runner.out() << "adclose";
            // Adding 0.0f turns a negative zero into plain zero, so the line never shows "-0".
            if (point)
                runner.out() << " " << point->x + 0.0f << " " << point->y + 0.0f;
            else
                runner.out() << " none";
            runner.out() << "\n";
            return std::string();
        });
    });
    runner.addCommand("print fullscreen", [&runner](const ScenarioRunner::Args&) {
        return withAds(runner, [&](SimulatedAds& ads) {
            runner.out() << "fullscreen " << fullScreenName(ads, runner.engine().content()) << "\n";
            return std::string();
        });
    });
}
