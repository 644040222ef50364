#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/room_parts.h"

// The inventory bar's selection: a tap on slot n selects item n, or deselects it when it is
// the selected one; frame n marks the selected item. The selection itself is the selected
// flags 11..20, so this component keeps nothing of its own.
class ItemWaku : public platform::Component, public platform::RoomPart {
  public:
    platform::ObjectRef Waku1, Waku2, Waku3, Waku4, Waku5, Waku6, Waku7, Waku8, Waku9, Waku10;

    // Every frame starts hidden, whatever selection a restored game brings along.
    void start() override;
    void tapSlot(int item);
    // Bit n - 1: frame n is shown.
    uint32_t choicesShown() const override;

  private:
    void select(std::vector<bool>& flags, int item);
    void deselect(std::vector<bool>& flags, int item);
    const platform::ObjectRef& frame(int item) const;
};

void registerItemWakuKind();
