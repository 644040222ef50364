#pragma once

#include <string>
#include <vector>

#include "platform/physics.h"

class b2Body;

namespace physics {

class PhysicsSystem;

// The scene's physics set-up, on the object whose frame the world uses: bodies are placed
// relative to this object, so that a world inside a moving panel moves with it. A scene
// without one uses the defaults in the scene root's frame.
class PhysicsWorld : public platform::Component {
  public:
    std::vector<float> gravity{0, -980};  // scene units per second squared
    float unitsPerMeter = 100;            // scene units in one metre of the solver
    float fixedStep = 1.0f / 60;          // seconds of one solver step

    void awake() override;
};

// A moving (or fixed) body; its object follows it. Colliders on the same object give it
// its shape. `mass` (kg) replaces the mass that the shapes' areas would give.
class RigidBody : public platform::PhysicsBody {
  public:
    std::string type = "dynamic";  // dynamic, kinematic or static
    float mass = 1;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
    bool fixedRotation = false;

    void awake() override;
    platform::Vec2 velocity() const override;
    void setVelocity(platform::Vec2 velocity) override;

    // Physics system use.
    void bind(b2Body* body, float unitsPerMeter);
    void unbind();
    b2Body* body() const { return body_; }

  private:
    b2Body* body_ = nullptr;
    float unitsPerMeter_ = 1;
    platform::Vec2 pendingVelocity_;  // set before the world has made the body
};

// A shape. On an object with a RigidBody it shapes that body; on its own it is a fixed wall.
class Collider : public platform::Component {
  public:
    std::vector<float> offset;  // [x, y] from the object's centre; empty: none
    float friction = 0.2f;
    float restitution = 0;

    void awake() override;
    // Adds this collider's shape to `body`, measured in metres; false when the shape would
    // have no area (no size given and an object without size), which the solver cannot use.
    virtual bool shape(b2Body& body, float unitsPerMeter) const = 0;
    bool attached = false;

  protected:
    platform::Vec2 offsetVec() const;
};

class BoxCollider : public Collider {
  public:
    std::vector<float> size;  // [w, h]; empty: the object's size

    bool shape(b2Body& body, float unitsPerMeter) const override;
};

class CircleCollider : public Collider {
  public:
    float radius = 0;  // 0: half the smaller side of the object

    bool shape(b2Body& body, float unitsPerMeter) const override;
};

void registerPhysicsKinds();

}  // namespace physics
