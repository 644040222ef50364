#pragma once

#include "platform/component.h"

// Blinks the picture of the scene object "on1" once per `interval` while the device is
// offline (flag 0). The schedule does not advance while online, so after a long online time
// it catches up one switch per frame.
class NowNetwork : public platform::Component {
  public:
    float interval = 1;

    void start() override;
    void update() override;

  private:
    float nextTime = 0;
};
