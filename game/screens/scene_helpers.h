#pragma once

#include <string>

#include "platform/component.h"

// Small parts that scenes bind controls to: a fade to a set scene with a flag reset beside it,
// and a button that plays a set sound effect.
class Seane_move : public platform::Component {
  public:
    std::string nextScene;

    // Fades to `nextScene` over 1.5 s; the component goes so that it cannot fade twice.
    void SceneNext();
    void FlagReset();
};

class Se_go : public platform::Component {
  public:
    int noSE = 0;

    void Sego();
};
