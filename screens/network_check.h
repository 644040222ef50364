#pragma once

#include "platform/object.h"

// The check that the title, the room menu and the endings run every frame: without a
// network the notice is shown and flag 0 set, with one the notice is hidden and flag 0
// cleared. It is the only writer of flag 0.
void checkNetwork(const platform::ObjectRef& notice);
