#pragma once

#include "platform/object.h"

// What the puzzles reach outside themselves: the flag store, the numbered sound effects and
// the room strip. Each lookup goes through the services' Instance, so a missing service is
// logged there and the call does nothing.
namespace puzzles {

bool flagIsSet(int index);
void setFlag(int index, bool value);
void playEffect(int soundNumber);
// Moves the room strip so that room view `view` stands in the frame.
void showRoomView(const platform::ObjectRef& panelRooms, int view);

}  // namespace puzzles
