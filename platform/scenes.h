#pragma once

#include <string>

namespace platform {

// Asks for the named scene to replace the current one at the end of this frame. A name that
// names no scene of the app is refused with a logged error, and the current scene stays.
void loadScene(const std::string& name);
// Name of the scene now loaded ("" before the first).
const std::string& currentSceneName();

}  // namespace platform
