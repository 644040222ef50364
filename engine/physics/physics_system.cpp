#include "engine/physics/physics_system.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "engine/engine.h"

namespace physics {

using platform::Component;
using platform::Object;
using platform::Vec2;

namespace {
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Per thread, like the engines; it lives while a system does (one may end after the
// thread's own variables, with an engine kept in a static).
thread_local std::map<const engine::Engine*, PhysicsSystem*>* systems = nullptr;
std::map<const engine::Engine*, PhysicsSystem*>& installed() {
    if (!systems) systems = new std::map<const engine::Engine*, PhysicsSystem*>();
    return *systems;
}

float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

Vec2 parentWorld(const Object& o) {
    return o.parent() ? o.parent()->worldPosition() : Vec2{};
}

b2BodyType bodyType(const std::string& type) {
    if (type == "static") return b2_staticBody;
    if (type == "kinematic") return b2_kinematicBody;
    return b2_dynamicBody;
}

// The content gives a body's mass directly; the shapes only say how it is spread.
void applyMass(b2Body& body, float mass) {
    // The inertia follows the mass in proportion: shapes of 4 kg given a mass of 1 keep a quarter
    // of their inertia. Without mass there is no ratio to form, so it is left alone.
    b2MassData data;
    body.GetMassData(&data);
    if (data.mass > 0) data.I *= mass / data.mass;
    data.mass = mass;
    body.SetMassData(&data);
}
}  // namespace

PhysicsSystem::PhysicsSystem(engine::Engine& engine) : engine_(engine) {
    installed()[&engine_] = this;
}

PhysicsSystem::~PhysicsSystem() {
    for (auto& t : tracked_)
        if (t.rigid && !t.owner.expired()) t.rigid->unbind();
    installed().erase(&engine_);
    if (systems->empty()) {
        delete systems;
        systems = nullptr;
    }
}

PhysicsSystem* PhysicsSystem::of(const engine::Engine& engine) {
    if (!systems) return nullptr;
    auto it = installed().find(&engine);
    return it == installed().end() ? nullptr : it->second;
}

void PhysicsSystem::announce(Component& component) {
    if (!engine::Engine::hasCurrent()) return;
    if (PhysicsSystem* system = of(engine::Engine::current()))
        system->announced_.push_back(component.weak_from_this());
}

void PhysicsSystem::frame(float dt) {
    frames_++;
    resetSettingsIfGone();
    adoptAnnounced();
    dropDead();
    followMovedObjects();
    for (int n = clock_.advance(dt); n > 0; n--) {
        world_->Step(static_cast<float>(clock_.step()), kVelocityIterations, kPositionIterations);
        steps_++;
    }
    writeBack();
}

// Settings first, then bodies, then the colliders that no body has taken as its shape.
void PhysicsSystem::adoptAnnounced() {
    if (announced_.empty()) return;
    std::vector<std::shared_ptr<Component>> live;
    for (auto& weak : announced_)
        if (auto c = weak.lock(); c && !c->destroyed()) live.push_back(c);
    // Cleared before anything is adopted; `live` keeps the components alive, and whatever is
    // announced from here on waits for the next frame.
    announced_.clear();
    for (auto& c : live)
        if (auto* settings = dynamic_cast<PhysicsWorld*>(c.get())) adoptWorld(*settings);
    for (auto& c : live)
        if (auto* rigid = dynamic_cast<RigidBody*>(c.get())) adoptBody(*rigid);
    for (auto& c : live)
        if (auto* collider = dynamic_cast<Collider*>(c.get()); collider && !collider->attached)
            adoptWall(*collider);
}

void PhysicsSystem::adoptWorld(PhysicsWorld& settings) {
    settings_ = &settings;
    usingSceneSettings_ = true;
    applySettings(settings);
}

// A scene without settings of its own gets the defaults, not the last scene's.
void PhysicsSystem::resetSettingsIfGone() {
    if (!usingSceneSettings_ || settings_.get()) return;
    usingSceneSettings_ = false;
    applySettings(PhysicsWorld());
}

void PhysicsSystem::applySettings(const PhysicsWorld& settings) {
    unitsPerMeter_ = settings.unitsPerMeter;
    clock_ = FixedStep(settings.fixedStep);
    world_->SetGravity(
        b2Vec2(settings.gravity[0] / unitsPerMeter_, settings.gravity[1] / unitsPerMeter_));
}

void PhysicsSystem::adoptBody(RigidBody& rigid) {
    Object& o = rigid.object();
    b2BodyDef def;
    def.type = bodyType(rigid.type);
    def.position = toSolver(o.worldPosition());
    def.angle = radians(o.rotation());
    def.gravityScale = rigid.gravityScale;
    def.linearDamping = rigid.linearDamping;
    def.angularDamping = rigid.angularDamping;
    def.fixedRotation = rigid.fixedRotation;
    b2Body* body = world_->CreateBody(&def);
    for (Collider* collider : o.getAll<Collider>()) {
        if (collider->attached) continue;
        collider->attached = true;
        if (!collider->shape(*body, unitsPerMeter_))
            engine_.logError(o.path() + ": " + collider->kindName() + " has no size");
    }
    if (def.type == b2_dynamicBody) applyMass(*body, rigid.mass);
    rigid.bind(body, unitsPerMeter_);
    track(rigid, &rigid, body);
}

void PhysicsSystem::adoptWall(Collider& collider) {
    Object& o = collider.object();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toSolver(o.worldPosition());
    def.angle = radians(o.rotation());
    b2Body* body = world_->CreateBody(&def);
    collider.attached = true;
    if (!collider.shape(*body, unitsPerMeter_))
        engine_.logError(o.path() + ": " + collider.kindName() + " has no size");
    track(collider, nullptr, body);
}

void PhysicsSystem::track(Component& owner, RigidBody* rigid, b2Body* body) {
    Object& o = owner.object();
    tracked_.push_back({owner.weak_from_this(), rigid, body, o.localPosition(), o.rotation()});
}

void PhysicsSystem::dropDead() {
    std::erase_if(tracked_, [this](Tracked& t) {
        auto owner = t.owner.lock();
        if (owner && !owner->destroyed()) return false;
        if (owner && t.rigid) t.rigid->unbind();
        world_->DestroyBody(t.body);
        return true;
    });
}

// An object moved by anything but its body (a script, a scene reset) takes its body along.
void PhysicsSystem::followMovedObjects() {
    for (auto& t : tracked_) {
        Object& o = t.owner.lock()->object();
        // Only the local place is compared. When the PhysicsWorld's object moves, the objects
        // below it keep their solver positions, because origin() moves along.
        if (o.localPosition() == t.lastLocal && o.rotation() == t.lastRotation) continue;
        t.body->SetTransform(toSolver(o.worldPosition()), radians(o.rotation()));
        t.body->SetAwake(true);
        t.lastLocal = o.localPosition();
        t.lastRotation = o.rotation();
    }
}

void PhysicsSystem::writeBack() {
    for (auto& t : tracked_) {
        // This also skips the walls, whose `rigid` is null; the line on rotation relies on it.
        if (t.body->GetType() == b2_staticBody) continue;
        Object& o = t.owner.lock()->object();
        o.setLocalPosition(toScene(t.body->GetPosition()) - parentWorld(o));
        if (!t.rigid->fixedRotation) o.setRotation(degrees(t.body->GetAngle()));
        // Recorded so that followMovedObjects() does not take the body's own motion for a move
        // from outside.
        t.lastLocal = o.localPosition();
        t.lastRotation = o.rotation();
    }
}

namespace {
// A body like `old`, standing at `position` and `angle`, moving at its speed without turning.
b2Body* copyBody(b2Body& old, b2Vec2 position, float angle, b2World& world) {
    b2BodyDef def;
    def.type = old.GetType();
    def.position = position;
    def.angle = angle;
    def.linearVelocity = old.GetLinearVelocity();
    def.linearDamping = old.GetLinearDamping();
    def.angularDamping = old.GetAngularDamping();
    def.gravityScale = old.GetGravityScale();
    def.fixedRotation = old.IsFixedRotation();
    def.bullet = old.IsBullet();
    def.enabled = old.IsEnabled();
    def.userData = old.GetUserData();
    b2Body* body = world.CreateBody(&def);
    // The list runs newest first: made again oldest first, it keeps its order.
    std::vector<b2Fixture*> fixtures;
    for (b2Fixture* f = old.GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    for (auto it = fixtures.rbegin(); it != fixtures.rend(); ++it) {
        b2Fixture& f = **it;
        b2FixtureDef fd;
        fd.shape = f.GetShape();
        fd.friction = f.GetFriction();
        fd.restitution = f.GetRestitution();
        fd.restitutionThreshold = f.GetRestitutionThreshold();
        fd.density = f.GetDensity();
        fd.isSensor = f.IsSensor();
        fd.filter = f.GetFilterData();
        fd.userData = f.GetUserData();
        body->CreateFixture(&fd);
    }
    if (def.type == b2_dynamicBody) {
        b2MassData mass;
        old.GetMassData(&mass);
        body->SetMassData(&mass);
    }
    return body;
}
}  // namespace

void PhysicsSystem::startAfresh() {
    clock_ = FixedStep(clock_.step());
    // Nothing ran since the last fresh start and nothing was moved: the world is still as
    // fresh as a new one would be.
    bool untouched = frames_ == freshAtFrame_ &&
                     std::all_of(tracked_.begin(), tracked_.end(), [](const Tracked& t) {
                         const Object& o = t.owner.lock()->object();
                         return o.localPosition() == t.lastLocal && o.rotation() == t.lastRotation;
                     });
    if (untouched) return;
    freshAtFrame_ = frames_;
    auto fresh = std::make_unique<b2World>(world_->GetGravity());
    for (auto& t : tracked_) {
        // Where the object stands, not where the body last stood: the two differ by the
        // rounding of the way back, which would carry the past along.
        Object& o = t.owner.lock()->object();
        b2Body* body =
            copyBody(*t.body, toSolver(o.worldPosition()), radians(o.rotation()), *fresh);
        t.lastLocal = o.localPosition();
        t.lastRotation = o.rotation();
        if (t.rigid) {
            t.rigid->unbind();
            t.rigid->bind(body, unitsPerMeter_);
        }
        t.body = body;
    }
    world_ = std::move(fresh);
}

Vec2 PhysicsSystem::origin() const {
    PhysicsWorld* settings = settings_.get();
    return settings ? settings->object().worldPosition() : Vec2{};
}

b2Vec2 PhysicsSystem::toSolver(Vec2 scenePoint) const {
    // With the world's object at (500, 300) and 100 units per metre, the scene point (600, 300)
    // becomes (1, 0).
    Vec2 p = scenePoint - origin();
    return b2Vec2(p.x / unitsPerMeter_, p.y / unitsPerMeter_);
}

Vec2 PhysicsSystem::toScene(b2Vec2 solverPoint) const {
    return Vec2{solverPoint.x * unitsPerMeter_, solverPoint.y * unitsPerMeter_} + origin();
}

void install(engine::Engine& engine) {
    // Once per process: engines made on other threads (the room check's) read the kinds
    // while later ones are installed.
    static const bool registered = (registerPhysicsKinds(), true);
    (void)registered;
    if (PhysicsSystem::of(engine)) return;
    auto system = std::make_shared<PhysicsSystem>(engine);
    engine.addFrameSystem([system](float dt) { system->frame(dt); });
}

}  // namespace physics
