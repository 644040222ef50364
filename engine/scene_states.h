#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/object.h"

namespace engine {

class Engine;

// Takes and puts back the part of a running scene that play changes between frames: where
// each object stands, whether it is shown, which components are alive and how fast the
// physics bodies move. A state is kept as its difference from the scene as it stood when the
// table was made, so that many states fit in memory; putting one back needs no scene load.
// Game state kept in components' own fields (the flag store) is the caller's to keep.
class SceneStates {
  public:
    struct ObjectState {
        platform::Vec2 position;
        float rotation = 0;
        bool shown = true;
        bool operator==(const ObjectState&) const = default;
    };
    struct Change {
        uint32_t object;
        ObjectState state;
        bool operator==(const Change&) const = default;
    };
    struct Velocity {
        uint32_t body;
        platform::Vec2 velocity;
        bool operator==(const Velocity&) const = default;
    };
    struct State {
        std::vector<Change> changes;
        std::vector<uint32_t> removedComponents;
        std::vector<Velocity> velocities;
        bool operator==(const State&) const = default;
    };

    // The base: every live object and component of the loaded scene and the kept objects.
    explicit SceneStates(Engine& engine);
    ~SceneStates();
    SceneStates(const SceneStates&) = delete;
    SceneStates& operator=(const SceneStates&) = delete;

    State take() const;
    // Also forgets every delayed call, routine, slide and held scene of the engine: a state
    // is taken only when none is under way.
    void restore(const State& state);

    // The first object of the base destroyed since, or "": a destroyed object cannot be
    // brought back.
    std::string destroyedObject() const;
    // Index of an object of the base, or -1.
    int objectIndex(const platform::Object& object) const;
    size_t objectCount() const { return objects_.size(); }
    const platform::Object& objectAt(int index) const { return *objects_.at(index); }
    // `state` with object `index` of the base standing at `position` instead.
    void place(State& state, uint32_t index, platform::Vec2 position) const;
    // Index of a component of the base, or -1.
    int componentIndex(const platform::Component& component) const;
    bool removed(const State& state, int componentIndex) const;

    // The objects that moved, turned, showed or hid on this thread since the last restore.
    void noteChanged(platform::Object& object);

  private:
    static ObjectState stateOf(const platform::Object& o);
    // The objects that may differ from the base: those of the state last put back and those
    // changed since, each once, in base order.
    const std::vector<uint32_t>& maybeChanged() const;
    static void put(platform::Object& o, const ObjectState& want);
    void restoreEveryObject(const State& state);
    void restoreComponents(const State& state);

    Engine& engine_;
    std::vector<std::shared_ptr<platform::Object>> objects_;
    std::vector<ObjectState> base_;
    std::vector<std::shared_ptr<platform::Component>> components_;
    std::vector<uint32_t> bodies_;  // indices into components_
    // Put back one by one, a search walks many states that differ in a few objects: what
    // changed since the last restore is all that needs putting back.
    std::unordered_map<const platform::Object*, uint32_t> indexOf_;
    std::vector<uint32_t> journal_;      // objects changed since the last restore, maybe twice
    std::vector<uint32_t> lastChanged_;  // the objects the last state put back lists
    std::vector<uint32_t> lastRemoved_;  // and its removed components
    bool journalFull_ = false;
    long shrinkAtRestore_ = 0;          // nothing was destroyed since while it is the count
    mutable long shrinkAllAlive_ = -1;  // the count when every object was last seen alive
    mutable std::vector<uint32_t> marks_;
    mutable uint32_t mark_ = 0;
    mutable std::vector<uint32_t> candidates_;
};

}  // namespace engine
