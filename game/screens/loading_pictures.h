#pragma once

#include "platform/component.h"
#include "platform/object.h"

// Hides the scene's "NowLoading" picture once `Del_time` seconds of the scene have passed.
class nowload : public platform::Component {
  public:
    float Del_time = 0;

    void start() override;
    void update() override;

  private:
    platform::ObjectRef loadingImg;
    float time = 0;
};

// A loading icon that turns counter-clockwise at 80 degrees a second.
class load_icon : public platform::Component {
  public:
    void update() override;

  private:
    float rotateAngle = 0;
};
