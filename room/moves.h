#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object.h"

// The room controller. Its handlers are the ones the room's data names: one per room view
// and close-up cell, the navigation rules, the item pick-ups and uses and the ways out to
// the endings. It keeps no state: the view on screen is where the two panels stand.
class Moves : public platform::Component {
  public:
    platform::ObjectRef PanelRooms;
    platform::ObjectRef PanelItems;

    void showRoom(int view);
    void showCell(int cell);

    // Starts the fade to an ending and takes this controller away, so that no tap acts on
    // the room while the screen darkens.
    void leaveFor(const std::string& endingScene);
};

void registerRoomKinds();
