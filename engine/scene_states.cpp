/*
 * Records and puts back the changeable part of a running scene by index. The constructor walks
 * both object trees once, keeping shared pointers and a base snapshot; take() notes only what
 * differs from that base, and restore() writes every object from the note or, failing that, from
 * the base. The indices in a State mean something only to the table whose lists they came from,
 * and restore(), place() and removed() depend on its changes and removed components being in
 * ascending order.
 */
#include "engine/scene_states.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/physics.h"

namespace engine {

using platform::Component;
using platform::Object;

namespace {
void collect(const std::shared_ptr<Object>& o, std::vector<std::shared_ptr<Object>>& objects,
             std::vector<std::shared_ptr<Component>>& components) {
    // Returning before the children are visited leaves out the whole subtree of a destroyed
    // object.
    if (o->destroyed()) return;
    objects.push_back(o);
    for (auto& c : o->components())
        if (!c->destroyed()) components.push_back(c);
    for (auto& child : o->children()) collect(child, objects, components);
}
}  // namespace

SceneStates::SceneStates(Engine& engine) : engine_(engine) {
    for (Object* root : {&engine.keptRoot(), &engine.sceneRoot()})
        for (auto& child : root->children()) collect(child, objects_, components_);
    for (auto& o : objects_) base_.push_back(stateOf(*o));
    for (uint32_t i = 0; i < components_.size(); i++)
        if (dynamic_cast<platform::PhysicsBody*>(components_[i].get())) bodies_.push_back(i);
}

SceneStates::ObjectState SceneStates::stateOf(const Object& o) {
    return {o.localPosition(), o.rotation(), o.shown()};
}

SceneStates::State SceneStates::take() const {
    State s;
    for (uint32_t i = 0; i < objects_.size(); i++) {
        ObjectState now = stateOf(*objects_[i]);
        if (!(now == base_[i])) s.changes.push_back({i, now});
    }
    for (uint32_t i = 0; i < components_.size(); i++)
        if (components_[i]->destroyed()) s.removedComponents.push_back(i);
    for (uint32_t i : bodies_)
        s.velocities.push_back(
            {i, static_cast<platform::PhysicsBody&>(*components_[i]).velocity()});
    return s;
}

void SceneStates::restore(const State& s) {
    engine_.dropScheduled();
    engine_.clearHeldScene();
    size_t next = 0;
    for (uint32_t i = 0; i < objects_.size(); i++) {
        const ObjectState* want = &base_[i];
        // One cursor is enough because both sides ascend. With changes for objects 1 and 4, it
        // waits at the first entry through object 0, takes it at 1, then waits for 4; objects 0, 2
        // and 3 get their base state. An entry out of order would stall the cursor and drop those
        // after it.
        if (next < s.changes.size() && s.changes[next].object == i) want = &s.changes[next++].state;
        Object& o = *objects_[i];
        o.setLocalPosition(want->position);
        o.setRotation(want->rotation);
        o.setShown(want->shown);
    }
    size_t removedAt = 0;
    for (uint32_t i = 0; i < components_.size(); i++) {
        bool shouldBeRemoved =
            removedAt < s.removedComponents.size() && s.removedComponents[removedAt] == i;
        if (shouldBeRemoved) removedAt++;
        Component& c = *components_[i];
        if (shouldBeRemoved) {
            c.destroy();
        } else if (c.destroyed()) {
            // Reached when the component was alive in the state but has been destroyed since; one
            // alive in both is not touched.
            engine_.revive(components_[i]);
        }
    }
    // The index points into components_, not bodies_. The unchecked cast holds because take()
    // copies it from bodies_, which the constructor filled after a dynamic_cast.
    for (const Velocity& v : s.velocities)
        static_cast<platform::PhysicsBody&>(*components_[v.body]).setVelocity(v.velocity);
}

std::string SceneStates::destroyedObject() const {
    for (auto& o : objects_)
        if (o->destroyed()) return o->path();
    return "";
}

int SceneStates::objectIndex(const Object& object) const {
    for (size_t i = 0; i < objects_.size(); i++)
        if (objects_[i].get() == &object) return static_cast<int>(i);
    return -1;
}

void SceneStates::place(State& s, uint32_t index, platform::Vec2 position) const {
    if (index >= objects_.size()) return;
    auto change = std::lower_bound(s.changes.begin(), s.changes.end(), index,
                                   [](const Change& c, uint32_t i) { return c.object < i; });
    bool listed = change != s.changes.end() && change->object == index;
    ObjectState want = listed ? change->state : base_[index];
    want.position = position;
    // An object back at its base state must lose its entry, so the list holds differences only. If
    // the base is (0,0) and the entry says (5,0) with nothing else changed, placing it at (0,0)
    // erases the entry.
    if (want == base_[index]) {
        if (listed) s.changes.erase(change);
    } else if (listed) {
        change->state = want;
    } else {
        // Inserting at the lower bound keeps the list sorted.
        s.changes.insert(change, {index, want});
    }
}

int SceneStates::componentIndex(const Component& component) const {
    for (size_t i = 0; i < components_.size(); i++)
        if (components_[i].get() == &component) return static_cast<int>(i);
    return -1;
}

// The -1 that componentIndex() gives for an unknown component becomes 4294967295 in the cast,
// which take() does not list, so the answer is false.
bool SceneStates::removed(const State& state, int componentIndex) const {
    return std::binary_search(state.removedComponents.begin(), state.removedComponents.end(),
                              static_cast<uint32_t>(componentIndex));
}

}  // namespace engine
