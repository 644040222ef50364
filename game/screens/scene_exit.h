#pragma once

#include <string>

#include "platform/object.h"

// A screen's one way out through a fade. While the change runs, further taps start nothing.
// When the next scene cannot be loaded (its files are damaged) the fade ends with this screen
// still there: the way out opens again and the screen tells the player, once, through its
// notice.
class SceneExit {
  public:
    // Starts the change unless one is running; false when one already is.
    bool leave(const std::string& scene, float interval);
    bool leaving() const { return leaving_; }
    // Called every frame: once the fade is over and the screen is still here, the scene was
    // refused, so the notice is shown and the way out opens again.
    void update(const platform::ObjectRef& damagedNotice);

  private:
    bool leaving_ = false;
};
