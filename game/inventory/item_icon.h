#pragma once

#include "platform/component.h"
#include "platform/object.h"

// Turns a slot icon into the item's later variants by hiding the overlays of the variants
// passed, as the room's table for ItemIcon says. IconK_V is item K's overlay for variant V;
// the icon's own picture, under all its overlays, shows the last variant. Item 8 has a single
// variant and no overlay.
class ItemIcon : public platform::Component {
  public:
    platform::ObjectRef Icon1_1, Icon1_2, Icon2_1, Icon2_2, Icon3_1, Icon3_2, Icon4_1, Icon5_1,
        Icon6_1, Icon7_1, Icon9_1, Icon10_1;

    void update() override;
};

void registerItemIconKind();
