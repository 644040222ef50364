/*
 * Moves the room panel to the position of the requested view, skipping an empty reference.
 */
#include "puzzles/puzzle_services.h"

#include "room/view_strip.h"

namespace puzzles {

void showRoomView(const platform::ObjectRef& panelRooms, int view) {
    if (platform::Object* panel = panelRooms.get())
        panel->setLocalPosition(views::roomViewPosition(view));
}

}  // namespace puzzles
