#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/physics.h"
#include "platform/solvable.h"

// The ball pump: two balls under the scene's physics, a pump that pushes one of them up
// (the room's pump switch flag says which) and a check, every frame, for both balls standing
// above the success height at once. Solved, it shows the room's solved view and removes
// itself, so it fires once per scene.
class Ponpu : public platform::Component, public platform::Solvable {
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

    // Pumped as a quick player would, twenty taps a second at most: push the ball the switch
    // points at until it stands at the top height, then flip the switch to the other ball
    // while that one is still below the line. Solved, it has removed itself.
    std::string solvingMove() const override { return "solve the pump"; }
    std::vector<Control> solvingControls() const override;
    Step driveOneStep() override;
    bool isSolved() const override { return destroyed(); }
    std::string unsolved() const override { return "the pump was not solved"; }
    std::vector<int> viewsShown() const override { return {solvedView()}; }

  private:
    using Body = platform::ComponentRef<platform::PhysicsBody>;

    void push(const platform::ObjectRef& ball, const Body& body);
    bool isAbove(const platform::ObjectRef& ball, float height) const;

    Body ball1Body;
    Body ball2Body;
};

void registerPumpKinds();
