#pragma once

#include "platform/component.h"
#include "platform/object.h"

// The quit dialog: the Android back key opens it; yes ends the app (unsaved progress is
// lost), no parks it again. On other platforms the key does nothing.
class Daiarogu : public platform::Component {
  public:
    platform::ObjectRef End1;  // the dialog

    void update() override;
    void PushYes();
    void PushNo();
};
