#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/room_parts.h"

// The item close-up viewer: opens the selected item's close-up in the variant held, moves
// between close-up cells, and closes the close-up, which ends the selection. Whether a
// close-up is open is nothing but where PanelItems stands.
class MoveAboutItems : public platform::Component, public platform::RoomPart {
  public:
    platform::ObjectRef PanelItems;
    platform::ObjectRef Waku1, Waku2, Waku3, Waku4, Waku5, Waku6, Waku7, Waku8, Waku9, Waku10;

    void showCell(int cell);
    // OpenItem1..OpenItem10: item n's close-up, if item n is the selected one.
    void openItem(int item);
    void ITEM_CLOSE();

    bool removesItself() const override { return true; }
};

void registerCloseUpKinds();
