#pragma once

#include "platform/object.h"

// The room strip, as the puzzles move it when they are solved.
namespace puzzles {

// Moves the room strip so that room view `view` stands in the frame.
void showRoomView(const platform::ObjectRef& panelRooms, int view);

}  // namespace puzzles
