#pragma once

#include "platform/component.h"
#include "platform/object.h"

// The room controller: one handler per room view and close-up cell, the navigation rules,
// the item pick-ups and uses and the two ways out to the endings. It keeps no state: the view
// on screen is where the two panels stand.
class Moves : public platform::Component {
public:
    platform::ObjectRef PanelRooms;
    platform::ObjectRef PanelItems;

    void showRoom(int view);
    void showCell(int cell);
};

void registerRoomKinds();
