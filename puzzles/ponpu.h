#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/physics.h"

// The ball pump: two balls under the scene's physics, a pump that pushes one of them up
// (the room's pump switch flag says which) and a check, every frame, for both balls standing
// above the success height at once. Solved, it shows the room's solved view and removes
// itself, so it fires once per scene.
class Ponpu : public platform::Component {
  public:
    // The room's numbers for its pump; 0 without a room or a pump in it.
    static int solvedView();
    static int switchFlag();

    platform::ObjectRef BALL1;
    platform::ObjectRef BALL2;
    platform::ObjectRef PanelRooms;
    float maxHeight = 0;     // a ball at or above it gets no push
    float okHeight = 0;      // both balls strictly above it solve the puzzle
    float flapVelocity = 0;  // upward speed of one push, scene units per second

    void start() override;
    void update() override;

    void BallUp();
    void Flap1();
    void Flap2();

  private:
    using Body = platform::ComponentRef<platform::PhysicsBody>;

    void push(const platform::ObjectRef& ball, const Body& body);
    bool isAbove(const platform::ObjectRef& ball, float height) const;

    Body ball1Body;
    Body ball2Body;
};

void registerPumpKinds();
