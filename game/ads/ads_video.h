#pragma once

#include "platform/component.h"
#include "platform/object.h"

// The video ad on request: the primary video service when it has an ad and the player has
// not asked for non-personalised ads, else the second service. Watching grants nothing.
class AdsVideo : public platform::Component {
  public:
    // The settings that hold the primary service's media and zone identifiers.
    static constexpr const char* kMediaIdSetting = "adsVideoMediaId";
    static constexpr const char* kZoneIdSetting = "adsVideoZoneId";

    platform::ObjectRef NoVideoNotice;  // says so when neither service has a video
    float noticeSeconds = 2.5f;

    void start() override;
    void update() override;
    void MoviePlay();

  private:
    // A tap that plays nothing would otherwise look like a tap that was lost.
    void sayNoVideo();

    float noticeLeft_ = 0;
    // The coming return from the background brings the bottom banner back.
    static void prepareForVideo();
};
