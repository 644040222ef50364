/*
 * Registers the physics kinds with their checks and turns component fields into Box2D shapes and
 * velocities. Components only announce themselves in awake(); the PhysicsSystem later makes the
 * b2Body, calls shape() on the colliders and then bind() on the RigidBody. Until then, and again
 * after unbind(), the body pointer is null and the velocity is kept in pendingVelocity_. Scene
 * units are divided by unitsPerMeter on the way to the solver and multiplied on the way back.
 */
#include "engine/physics/physics_components.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_system.h"
#include "platform/kinds.h"

namespace physics {

using platform::Vec2;

void PhysicsWorld::awake() {
    PhysicsSystem::announce(*this);
}
void RigidBody::awake() {
    PhysicsSystem::announce(*this);
}
void Collider::awake() {
    PhysicsSystem::announce(*this);
}

Vec2 RigidBody::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x * unitsPerMeter_, v.y * unitsPerMeter_};
}

void RigidBody::setVelocity(Vec2 velocity) {
    // Stored before the test for a body, so a velocity set too early is not lost: bind() hands it
    // on. With 100 units per metre, 250 units per second become 2.5 in the solver.
    pendingVelocity_ = velocity;
    if (!body_) return;
    body_->SetLinearVelocity(b2Vec2(velocity.x / unitsPerMeter_, velocity.y / unitsPerMeter_));
    body_->SetAwake(true);
}

void RigidBody::bind(b2Body* body, float unitsPerMeter) {
    body_ = body;
    unitsPerMeter_ = unitsPerMeter;
    setVelocity(pendingVelocity_);
}

void RigidBody::unbind() {
    // Read while body_ is still set, since velocity() asks the body; a later bind() resumes with
    // this speed.
    if (body_) pendingVelocity_ = velocity();
    body_ = nullptr;
}

Vec2 Collider::offsetVec() const {
    return offset.size() == 2 ? Vec2{offset[0], offset[1]} : Vec2{};
}

namespace {
void addFixture(b2Body& body, const b2Shape& shape, const Collider& collider) {
    b2FixtureDef def;
    def.shape = &shape;
    // Equal density gives larger shapes a larger share; for a dynamic body the PhysicsSystem then
    // scales the total to the content's mass.
    def.density = 1;
    def.friction = collider.friction;
    def.restitution = collider.restitution;
    body.CreateFixture(&def);
}
}  // namespace

bool BoxCollider::shape(b2Body& body, float unitsPerMeter) const {
    Vec2 full = size.size() == 2 ? Vec2{size[0], size[1]} : object().size();
    if (!(full.x > 0 && full.y > 0)) return false;
    Vec2 at = offsetVec();
    b2PolygonShape box;
    // SetAsBox takes half sides: a width of 200 at 100 units per metre is passed as 1.
    box.SetAsBox(full.x / 2 / unitsPerMeter, full.y / 2 / unitsPerMeter,
                 b2Vec2(at.x / unitsPerMeter, at.y / unitsPerMeter), 0);
    addFixture(body, box, *this);
    return true;
}

bool CircleCollider::shape(b2Body& body, float unitsPerMeter) const {
    Vec2 sides = object().size();
    // A radius of 0 falls back to the object: with sides 80 and 50 it becomes 25, the largest
    // circle that fits.
    float r = radius > 0 ? radius : std::min(sides.x, sides.y) / 2;
    if (!(r > 0)) return false;
    Vec2 at = offsetVec();
    b2CircleShape circle;
    circle.m_radius = r / unitsPerMeter;
    circle.m_p = b2Vec2(at.x / unitsPerMeter, at.y / unitsPerMeter);
    addFixture(body, circle, *this);
    return true;
}

namespace {
std::string pairOrEmpty(const std::vector<float>& v, const char* field) {
    return v.empty() || v.size() == 2 ? "" : std::string(field) + ": must be [x, y] or absent";
}

// Checks shared by both collider kinds; `T` names the kind for the builder.
template <class T>
platform::Kind<T> colliderKind(const char* name) {
    platform::Kind<T> kind(name);
    // The fields live in Collider; the builder wants them as members of T.
    kind.field("offset", static_cast<std::vector<float> T::*>(&T::offset))
        .field("friction", static_cast<float T::*>(&T::friction))
        .field("restitution", static_cast<float T::*>(&T::restitution));
    // No check is set here; each kind passes its own, which has to call checkCollider() for the
    // shared fields.
    return kind;
}

std::string checkCollider(const Collider& c) {
    if (auto problem = pairOrEmpty(c.offset, "offset"); !problem.empty()) return problem;
    if (c.friction < 0) return "friction: must not be negative";
    if (c.restitution < 0 || c.restitution > 1) return "restitution: must lie in 0..1";
    return "";
}
}  // namespace

void registerPhysicsKinds() {
    using platform::Kind;
    using platform::registerKind;
    registerKind(Kind<PhysicsWorld>("PhysicsWorld")
                     .field("gravity", &PhysicsWorld::gravity)
                     .field("unitsPerMeter", &PhysicsWorld::unitsPerMeter)
                     .field("fixedStep", &PhysicsWorld::fixedStep)
                     .check([](const PhysicsWorld& w) -> std::string {
                         // applySettings() reads gravity[0] and gravity[1] without a test of its
                         // own.
                         if (w.gravity.size() != 2) return "gravity: must be [x, y]";
                         // Written as a negation so that a NaN is refused too; positions are
                         // divided by this value.
                         if (!(w.unitsPerMeter > 0)) return "unitsPerMeter: must be positive";
                         // A step of 0 would never let the loop in FixedStep::advance() end. At
                         // the upper limit of 0.1 the default catch-up of 0.25 s still leaves room
                         // for two steps.
                         if (!(w.fixedStep > 0 && w.fixedStep <= 0.1f))
                             return "fixedStep: must lie in (0, 0.1] seconds";
                         return "";
                     }));
    registerKind(Kind<RigidBody>("RigidBody")
                     .field("type", &RigidBody::type)
                     .field("mass", &RigidBody::mass)
                     .field("gravityScale", &RigidBody::gravityScale)
                     .field("linearDamping", &RigidBody::linearDamping)
                     .field("angularDamping", &RigidBody::angularDamping)
                     .field("fixedRotation", &RigidBody::fixedRotation)
                     .check([](const RigidBody& b) -> std::string {
                         // bodyType() takes any other text for dynamic, so a misspelling has to
                         // stop here.
                         if (b.type != "dynamic" && b.type != "kinematic" && b.type != "static")
                             return "type: must be dynamic, kinematic or static";
                         if (!(b.mass > 0)) return "mass: must be positive";
                         if (b.linearDamping < 0 || b.angularDamping < 0)
                             return "linearDamping: damping must not be negative";
                         return "";
                     }));
    registerKind(colliderKind<BoxCollider>("BoxCollider")
                     .field("size", &BoxCollider::size)
                     .check([](const BoxCollider& c) -> std::string {
                         if (auto problem = checkCollider(c); !problem.empty()) return problem;
                         // Elements are read only when there are two; a list of one or three falls
                         // through to pairOrEmpty().
                         if (c.size.size() == 2 && !(c.size[0] > 0 && c.size[1] > 0))
                             return "size: both sides must be positive";
                         return pairOrEmpty(c.size, "size");
                     }));
    registerKind(colliderKind<CircleCollider>("CircleCollider")
                     .field("radius", &CircleCollider::radius)
                     .check([](const CircleCollider& c) -> std::string {
                         if (auto problem = checkCollider(c); !problem.empty()) return problem;
                         return c.radius < 0 ? "radius: must not be negative" : "";
                     }));
}

}  // namespace physics
