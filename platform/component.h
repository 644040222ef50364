#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Hooks;
}

namespace platform {

class Object;
struct KindInfo;

// Behaviour attached to a scene object. The engine calls the lifecycle hooks in this order:
// awake (created), start (before its first frame), update (every frame), then the steps of
// routines, then onGui (the GUI pass). onPause(true/false) is the app going to the
// background / coming back. A destroyed component gets no further calls.
class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component() = default;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onGui() {}
    virtual void onPause(bool /*paused*/) {}

    Object& object() const { return *object_; }
    const std::string& kindName() const;
    const KindInfo* kind() const { return kind_; }

    // Removes this component (not its object), at once or after `delay` seconds.
    void destroy(float delay = 0);
    bool destroyed() const { return destroyed_; }
    bool started() const { return started_; }

    // Calls one of this component's own handlers by its registered name after `delay` s.
    // Pending calls are dropped when the component is destroyed.
    void invoke(const std::string& handler, float delay);
    // Runs `step` once now and then once in each later frame, after the frame's updates, for
    // as long as it returns true. The routine ends with its component.
    void startRoutine(std::function<bool()> step);

  private:
    friend class Object;
    friend struct engine::Hooks;  // the engine's own hooks, out of the game's reach
    void attach(Object* object, const KindInfo* kind) {
        object_ = object;
        kind_ = kind;
    }
    void markStarted() { started_ = true; }
    void markDestroyed() { destroyed_ = true; }

    Object* object_ = nullptr;
    const KindInfo* kind_ = nullptr;
    bool destroyed_ = false;
    bool started_ = false;
};

// Weak reference to a component of type T; empty once the component or its object is gone.
template <class T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* c) : ref_(c ? c->weak_from_this() : std::weak_ptr<Component>()), raw_(c) {}
    T* get() const {
        auto p = ref_.lock();
        return p && !p->destroyed() ? raw_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    std::weak_ptr<Component> ref_;
    T* raw_ = nullptr;
};

// All live components of the loaded scene and of the objects kept across loads.
std::vector<Component*> liveComponents();

template <class T>
T* findComponent() {
    for (Component* c : liveComponents())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

// Finds a live object by name anywhere in the loaded scene or among the kept objects.
Object* findObject(const std::string& name);

}  // namespace platform
