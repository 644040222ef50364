#pragma once

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/room_parts.h"

// The room controller. Its handlers are the ones the room's data names: one per room view
// and close-up cell, the navigation rules, the item pick-ups and uses and the ways out to
// the endings. It keeps no state: the view on screen is where the two panels stand.
class Moves : public platform::Component, public platform::StripPanels, public platform::RoomPart {
  public:
    platform::ObjectRef PanelRooms;
    platform::ObjectRef PanelItems;

    void showRoom(int view);
    void showCell(int cell);

    // Starts the fade to an ending and takes this controller away, so that no tap acts on
    // the room while the screen darkens.
    void leaveFor(const std::string& endingScene);

    // The strip and the rules as the room check sees them (game/room/moves_check.cpp).
    platform::Object* roomPanel() const override { return PanelRooms.get(); }
    platform::Object* closeUpPanel() const override { return PanelItems.get(); }
    int viewCount() const override;
    int closeUpCount() const override;
    std::string closeUpName(int closeUp) const override;
    platform::Vec2 viewPosition(int view) const override;
    int viewAt(platform::Vec2 position) const override;
    int closeUpAt(platform::Vec2 position) const override;
    std::vector<int> viewsEnteredBy(const std::string& handler) const override;
    bool removesItself() const override { return true; }
};

void registerRoomKinds();
