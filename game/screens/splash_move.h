#pragma once

#include "platform/component.h"

// The splash: reads the consent flags when its scene starts and, 2 seconds later, goes on to
// the title when the consent screen was passed in an earlier run, else to the consent screen.
class splashMove : public platform::Component {
  public:
    void start() override;
    void Go1();
};
