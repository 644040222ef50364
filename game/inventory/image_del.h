#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/room_parts.h"

// Keeps room pictures in step with item uses (Kesi1..Kesi4 go once their spot has changed)
// and owns the pump switch: the room's pump switch flag (the pump drives ball 2) and its
// picture Kesi5, shown exactly while the pump drives ball 1. Which pictures go when is the
// room's table for ImageDel.
class ImageDel : public platform::Component, public platform::RoomPart {
  public:
    platform::ObjectRef Kesi1, Kesi2, Kesi3, Kesi4, Kesi5;

    // The switch flips once at every start of the room scene.
    void start() override;
    void update() override;
    // Bound to the pump switch control: flip, then the switch sound.
    void Del4();

  private:
    void flipPumpSwitch();
};

void registerImageDelKind();
