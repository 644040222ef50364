#pragma once

#include "platform/component.h"

// The video ad on request: the primary video service when it has an ad and the player has
// not asked for non-personalised ads, else the second service. Watching grants nothing.
class AdsVideo : public platform::Component {
  public:
    // The settings that hold the primary service's media and zone identifiers.
    static constexpr const char* kMediaIdSetting = "adsVideoMediaId";
    static constexpr const char* kZoneIdSetting = "adsVideoZoneId";

    void start() override;
    void MoviePlay();

  private:
    // The coming return from the background brings the bottom banner back.
    static void prepareForVideo();
};
