#pragma once

#include "platform/component.h"
#include "platform/object.h"

// Shows slot n's icon while item n is held (taken and not used up), every frame and in both
// directions, so that an item coming back in a new variant reappears.
class IconShowDel : public platform::Component {
  public:
    platform::ObjectRef Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10;

    void update() override;
};

void registerIconShowDelKind();
