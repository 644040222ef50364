#pragma once

#include "game/screens/scene_exit.h"
#include "platform/component.h"
#include "platform/object.h"

// The ending screen: links to the maker's pages and the store, the way back to the title,
// the no-network notice, and a cover that goes 6 seconds after the scene starts.
class MoveEnd : public platform::Component {
  public:
    platform::ObjectRef Cover1;
    platform::ObjectRef NetworkWindow;
    platform::ObjectRef DamagedNotice;  // shown when the title cannot be loaded

    void start() override;
    void update() override;

    void OnTitle();
    void OnFollow();
    void OnReview();
    void AppGame();

  private:
    SceneExit exit_;  // the title button's one way back
};

// Plays the ending music from the audio source on its own object, unless music is off.
class EndSystem : public platform::Component {
  public:
    void start() override;
};

// A cover that removes its own object 4 seconds after the scene starts.
class EndTitelCover : public platform::Component {
  public:
    void start() override;
};
