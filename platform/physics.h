#pragma once

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object.h"

namespace platform {

// The 2D physics body of a scene object. The scene gives an object a body (and its colliders,
// mass, gravity); the physics world moves the object with it. Velocities are in the scene's
// units per second, y up, in the frame of the scene's physics world.
class PhysicsBody : public Component {
  public:
    virtual Vec2 velocity() const = 0;
    // Replaces the whole velocity (both components) and wakes the body.
    virtual void setVelocity(Vec2 velocity) = 0;
};

// The physics body that `object` carries, or nullptr when it has none.
inline PhysicsBody* physicsBody(const Object& object) {
    return object.get<PhysicsBody>();
}

}  // namespace platform
