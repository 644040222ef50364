#pragma once

#include "platform/object.h"

// The per-frame network check of the title, the room and the endings: with no connection the
// notice shows and flag 0 is set, otherwise the notice hides and flag 0 is cleared. Both
// branches write the flag, so it always tells the last frame's state.
void checkNetwork(const platform::ObjectRef& notice);
