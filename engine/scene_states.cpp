/*
 * Records how the scene differs from its state at construction, and puts such a record back.
 * Changes reach each table of the thread through noteObjectChanged and land in a journal, so take
 * and restore look only at objects in the journal or in the last restored state, or at all of them
 * once the journal is full. Objects and components are known by their index, and the index lists
 * in a State stay ascending, because restore, place and removed search or walk them in order.
 */
#include "engine/scene_states.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/physics.h"

namespace engine {

using platform::Component;
using platform::Object;

namespace {

// The tables of this thread: each lives on the thread that made it, where its engine plays.
thread_local std::vector<SceneStates*> tables;

// Lists a parent before its children and skips a destroyed object with everything below it. The
// shared pointers keep the listed ones in memory after they are destroyed, so indices stay valid.
void collect(const std::shared_ptr<Object>& o, std::vector<std::shared_ptr<Object>>& objects,
             std::vector<std::shared_ptr<Component>>& components) {
    if (o->destroyed()) return;
    objects.push_back(o);
    for (auto& c : o->components())
        if (!c->destroyed()) components.push_back(c);
    for (auto& child : o->children()) collect(child, objects, components);
}
}  // namespace

// The two roots themselves are not recorded, only what hangs below them. Objects added later get
// no index, and noteChanged passes over them.
SceneStates::SceneStates(Engine& engine) : engine_(engine) {
    for (Object* root : {&engine.keptRoot(), &engine.sceneRoot()})
        for (auto& child : root->children()) collect(child, objects_, components_);
    for (auto& o : objects_) base_.push_back(stateOf(*o));
    for (uint32_t i = 0; i < components_.size(); i++)
        if (dynamic_cast<platform::PhysicsBody*>(components_[i].get())) bodies_.push_back(i);
    for (uint32_t i = 0; i < objects_.size(); i++) indexOf_.emplace(objects_[i].get(), i);
    marks_.assign(objects_.size(), 0);
    shrinkAtRestore_ = treeShrinkCount();
    shrinkAllAlive_ = shrinkAtRestore_;
    // The list holds this address and belongs to the thread, so the table must stay where it is
    // and be destroyed on the thread that made it.
    tables.push_back(this);
}

SceneStates::~SceneStates() {
    std::erase(tables, this);
}

void SceneStates::noteChanged(Object& object) {
    // Past this many the journal saves nothing: everything is put back.
    if (journalFull_) return;
    auto it = indexOf_.find(&object);
    if (it == indexOf_.end()) return;
    journal_.push_back(it->second);
    // Repeated changes of one object count each time: with 10 objects the 41st entry fills the
    // journal.
    journalFull_ = journal_.size() > 4 * objects_.size();
}

// The last restored state counts too, as its objects differ from base_ even if untouched since.
// Raising mark_ outdates all old marks without clearing them. With 5 and 2 in lastChanged_ and 7,
// 2, 7 in the journal the result is 2, 5, 7. It lives in candidates_, which the next call
// overwrites.
const std::vector<uint32_t>& SceneStates::maybeChanged() const {
    mark_++;
    candidates_.clear();
    for (const std::vector<uint32_t>* list : {&lastChanged_, &journal_})
        for (uint32_t i : *list)
            if (marks_[i] != mark_) {
                marks_[i] = mark_;
                candidates_.push_back(i);
            }
    std::sort(candidates_.begin(), candidates_.end());
    return candidates_;
}

// Size and clipping are not recorded, so a restore leaves them as they are.
SceneStates::ObjectState SceneStates::stateOf(const Object& o) {
    return {o.localPosition(), o.rotation(), o.shown()};
}

SceneStates::State SceneStates::take() const {
    State s;
    auto note = [&](uint32_t i) {
        ObjectState now = stateOf(*objects_[i]);
        if (!(now == base_[i])) s.changes.push_back({i, now});
    };
    if (journalFull_)
        for (uint32_t i = 0; i < objects_.size(); i++) note(i);
    else
        for (uint32_t i : maybeChanged()) note(i);
    // An unchanged count means nothing was destroyed since the last restore, so its list still
    // holds.
    if (treeShrinkCount() == shrinkAtRestore_)
        s.removedComponents = lastRemoved_;
    else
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
    if (journalFull_) {
        restoreEveryObject(s);
    } else {
        // What may differ now, and what the state itself changes; the marks of maybeChanged
        // keep each object once.
        maybeChanged();
        for (const Change& c : s.changes)
            if (marks_[c.object] != mark_) {
                marks_[c.object] = mark_;
                candidates_.push_back(c.object);
            }
        std::sort(candidates_.begin(), candidates_.end());
        size_t next = 0;
        // Walks both ascending lists in step. With candidates 2, 5, 7 and a change for 5 only, 2
        // and 7 go back to base_ and 5 takes the recorded state.
        for (uint32_t i : candidates_) {
            while (next < s.changes.size() && s.changes[next].object < i) next++;
            bool listed = next < s.changes.size() && s.changes[next].object == i;
            put(*objects_[i], listed ? s.changes[next].state : base_[i]);
        }
    }
    restoreComponents(s);
    // Comes after the components, so the recorded velocity stands whatever reviving a body does to
    // it.
    for (const Velocity& v : s.velocities)
        static_cast<platform::PhysicsBody&>(*components_[v.body]).setVelocity(v.velocity);
    lastChanged_.clear();
    for (const Change& c : s.changes) lastChanged_.push_back(c.object);
    // Cleared last, so that entries added while the objects were put back go as well.
    journal_.clear();
    journalFull_ = false;
}

void SceneStates::put(Object& o, const ObjectState& want) {
    o.setLocalPosition(want.position);
    o.setRotation(want.rotation);
    o.setShown(want.shown);
}

void SceneStates::restoreEveryObject(const State& s) {
    size_t next = 0;
    for (uint32_t i = 0; i < objects_.size(); i++) {
        const ObjectState* want = &base_[i];
        if (next < s.changes.size() && s.changes[next].object == i) want = &s.changes[next++].state;
        put(*objects_[i], *want);
    }
}

// With nothing destroyed since the last restore, only the components whose removal differs
// between that state and this one change.
void SceneStates::restoreComponents(const State& s) {
    bool known = treeShrinkCount() == shrinkAtRestore_;
    size_t removedAt = 0, lastAt = 0;
    for (uint32_t i = 0; i < components_.size(); i++) {
        bool shouldBeRemoved =
            removedAt < s.removedComponents.size() && s.removedComponents[removedAt] == i;
        if (shouldBeRemoved) removedAt++;
        bool wasRemoved = lastAt < lastRemoved_.size() && lastRemoved_[lastAt] == i;
        if (wasRemoved) lastAt++;
        if (known && !shouldBeRemoved && !wasRemoved) {
            // Nothing to do up to the next component either list names.
            uint32_t nextListed = static_cast<uint32_t>(components_.size());
            if (removedAt < s.removedComponents.size())
                nextListed = std::min(nextListed, s.removedComponents[removedAt]);
            if (lastAt < lastRemoved_.size())
                nextListed = std::min(nextListed, lastRemoved_[lastAt]);
            // The loop's own step then lands on nextListed. With 10 components, 3 removed before
            // and 6 to be removed now, i goes from 0 to 3, then from 4 to 6, then from 7 to the
            // end.
            i = nextListed - 1;
            continue;
        }
        Component& c = *components_[i];
        if (shouldBeRemoved) {
            c.destroy();
        } else if (c.destroyed()) {
            engine_.revive(components_[i]);
        }
    }
    lastRemoved_ = s.removedComponents;
    // Read after the loop, because the destroy calls in it may have raised the count.
    shrinkAtRestore_ = treeShrinkCount();
}

}  // namespace engine

namespace platform {
void noteObjectChanged(Object& object) {
    for (engine::SceneStates* table : engine::tables) table->noteChanged(object);
}
}  // namespace platform

namespace engine {

// Nothing destroyed since the last look that found every object alive: none is gone now.
std::string SceneStates::destroyedObject() const {
    long shrinks = treeShrinkCount();
    if (shrinks == shrinkAllAlive_) return "";
    for (auto& o : objects_)
        if (o->destroyed()) return o->path();
    // Stored only after a full look found nothing, so a destroyed object is reported again on the
    // next call.
    shrinkAllAlive_ = shrinks;
    return "";
}

int SceneStates::objectIndex(const Object& object) const {
    for (size_t i = 0; i < objects_.size(); i++)
        if (objects_[i].get() == &object) return static_cast<int>(i);
    return -1;
}

// Edits the record, not the live object. An index out of range is ignored, which covers the -1 of
// objectIndex once converted to unsigned.
void SceneStates::place(State& s, uint32_t index, platform::Vec2 position) const {
    if (index >= objects_.size()) return;
    auto change = std::lower_bound(s.changes.begin(), s.changes.end(), index,
                                   [](const Change& c, uint32_t i) { return c.object < i; });
    bool listed = change != s.changes.end() && change->object == index;
    ObjectState want = listed ? change->state : base_[index];
    want.position = position;
    // A State lists only what differs from base_. An object moved back to its base position loses
    // its entry only if its rotation and shown flag match as well.
    if (want == base_[index]) {
        if (listed) s.changes.erase(change);
    } else if (listed) {
        change->state = want;
    } else {
        s.changes.insert(change, {index, want});
    }
}

int SceneStates::componentIndex(const Component& component) const {
    for (size_t i = 0; i < components_.size(); i++)
        if (components_[i].get() == &component) return static_cast<int>(i);
    return -1;
}

bool SceneStates::removed(const State& state, int componentIndex) const {
    // An index of -1 converts to 4294967295, which no list holds, so the answer is false.
    return std::binary_search(state.removedComponents.begin(), state.removedComponents.end(),
                              static_cast<uint32_t>(componentIndex));
}

}  // namespace engine
