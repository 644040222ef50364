#pragma once

#include <memory>
#include <string>

#include "platform/ads.h"
#include "platform/component.h"
#include "platform/settings.h"

// The closed handler of a component, which does nothing once the component is gone.
template <class T>
platform::InterstitialAd::ClosedHandler closedHandlerOf(T& component) {
    platform::ComponentRef<T> self(&component);
    return [self](platform::InterstitialAd& sender, const platform::AdEventArgs& args) {
        if (T* live = self.get()) live->HandleOnAdClosed(sender, args);
    };
}

// A component's one current interstitial. Every request destroys the one held before,
// loaded or not, and subscribes the owner to the new one's closed notification.
class InterstitialSlot {
  public:
    void request(const std::string& adUnitId, bool nonPersonalised,
                 platform::InterstitialAd::ClosedHandler onClosed);
    // The owner's ad unit is the setting named by its kAdUnitIdSetting; its HandleOnAdClosed
    // hears the close.
    template <class Owner>
    void requestFor(Owner& owner, bool nonPersonalised) {
        request(platform::setting(Owner::kAdUnitIdSetting), nonPersonalised,
                closedHandlerOf(owner));
    }
    bool loaded() const { return ad_ && ad_->isLoaded(); }
    // The current request ended without an ad: it will never be shown.
    bool failed() const { return ad_ && ad_->hasFailed(); }
    void show() {
        if (ad_) ad_->show();
    }

  private:
    std::shared_ptr<platform::InterstitialAd> ad_;
};
