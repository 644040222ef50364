#pragma once

#include "platform/component.h"
#include "platform/object.h"

// The consent screen: confirms the picked country and, for a country of the consent list,
// asks whether the player agrees to ads. The consent flags are stored only on the two ways
// that lead on to the title.
class gdprSystem : public platform::Component {
  public:
    platform::ObjectRef KUNI;    // label showing the picked country's display name
    platform::ObjectRef TANK;    // cover shown while the screen fades out to the title
    platform::ObjectRef APPEND;  // "end the app?", after the player declines
    platform::ObjectRef GDAD;    // the ad-consent question

    void Selectbutton();
    void YesButton();
    void NoButton();
    void AppYes();
    void AppNo();
    void PrivacyPolicyPUSH();
    void Save();

  private:
    void leaveForTitle();
};
