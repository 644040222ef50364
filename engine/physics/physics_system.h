#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <vector>

#include "engine/physics/fixed_step.h"
#include "engine/physics/physics_components.h"
#include "platform/geometry.h"

namespace engine {
class Engine;
}

namespace physics {

// The Box2D world of one engine. Once per frame, before the components' updates, it makes
// bodies for the components that the last scene load created, lets bodies follow objects
// that something else has moved, runs as many fixed steps as the frame's time calls for,
// and writes the bodies' positions back to their objects.
class PhysicsSystem {
  public:
    explicit PhysicsSystem(engine::Engine& engine);
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system installed on `engine`, or nullptr.
    static PhysicsSystem* of(const engine::Engine& engine);
    // Bodies, colliders and world settings announce themselves when they are created.
    static void announce(platform::Component& component);

    void frame(float dt);
    long stepsTaken() const { return steps_; }
    int bodyCount() const { return world_->GetBodyCount(); }
    // Starts the solver afresh from where the bodies stand and how fast they move: nothing
    // of what came before (contacts and their warm starts, sleep timers, the step clock's
    // carried time) is left to change what follows. A search that puts a scene back into
    // a state and plays it gets the same play whatever it played before.
    void startAfresh();

  private:
    struct Tracked {
        std::weak_ptr<platform::Component> owner;
        RigidBody* rigid;  // nullptr for a wall made of a lone collider
        b2Body* body;
        platform::Vec2 lastLocal;
        float lastRotation;
    };

    void adoptAnnounced();
    void adoptWorld(PhysicsWorld& settings);
    void applySettings(const PhysicsWorld& settings);
    void resetSettingsIfGone();
    void adoptBody(RigidBody& rigid);
    void adoptWall(Collider& collider);
    void track(platform::Component& owner, RigidBody* rigid, b2Body* body);
    void dropDead();
    void followMovedObjects();
    void writeBack();

    b2Vec2 toSolver(platform::Vec2 scenePoint) const;
    platform::Vec2 toScene(b2Vec2 solverPoint) const;
    platform::Vec2 origin() const;

    engine::Engine& engine_;
    long frames_ = 0;
    long freshAtFrame_ = -1;
    std::unique_ptr<b2World> world_ = std::make_unique<b2World>(b2Vec2(0, -9.8f));
    FixedStep clock_{1.0 / 60};
    float unitsPerMeter_ = 100;
    platform::ComponentRef<PhysicsWorld> settings_;
    bool usingSceneSettings_ = false;
    std::vector<std::weak_ptr<platform::Component>> announced_;
    std::vector<Tracked> tracked_;
    long steps_ = 0;
};

// Installs a physics world on `engine` (once) and registers the physics component kinds.
void install(engine::Engine& engine);

}  // namespace physics
