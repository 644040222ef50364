#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/geometry.h"

namespace engine {
struct Hooks;
}

namespace platform {

class Component;

// Counts the changes to where objects stand, how big they are, whether they are shown or
// clip, and to the trees themselves, on this thread: what is worked out from the trees'
// layout (the window's list of what can be seen) is kept until it moves on.
long layoutVersion();
void noteLayoutChanged();

class Object;
// Called with each object that moves, turns, shows or hides: a table of scene states on this
// thread then puts back only what changed since it last did.
void noteObjectChanged(Object& object);

// A node of the scene tree. Objects are owned by their parent (or by the scene for roots);
// everything else holds them through ObjectRef, which reads empty once they are destroyed.
class Object : public std::enable_shared_from_this<Object> {
  public:
    explicit Object(std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    std::string path() const;

    bool shown() const { return shown_; }
    void setShown(bool shown) {
        if (shown_ != shown) {
            noteLayoutChanged();
            noteObjectChanged(*this);
        }
        shown_ = shown;
    }
    bool shownInHierarchy() const;

    Vec2 localPosition() const { return position_; }
    void setLocalPosition(Vec2 p) {
        if (!(position_ == p)) {
            noteLayoutChanged();
            noteObjectChanged(*this);
        }
        position_ = p;
    }
    Vec2 worldPosition() const;

    // UI rectangles have a size; a clipping rectangle hides what lies outside it.
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) {
        if (!(size_ == s)) noteLayoutChanged();
        size_ = s;
    }
    bool clipsChildren() const { return clips_; }
    void setClipsChildren(bool clips) {
        if (clips_ != clips) noteLayoutChanged();
        clips_ = clips;
    }
    Rect worldRect() const { return {worldPosition(), size_}; }

    // Absolute rotation about the screen normal, degrees, counter-clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) {
        if (rotation_ != degrees) noteObjectChanged(*this);
        rotation_ = degrees;
    }

    Object* parent() const { return parent_; }
    const std::vector<std::shared_ptr<Object>>& children() const { return children_; }
    Object* child(const std::string& name) const;
    // Finds a descendant by a relative path "a/b/c"; nullptr when none is live.
    Object* find(const std::string& relativePath) const;
    Object* addChild(std::shared_ptr<Object> child);

    template <class T>
    T* get() const;
    template <class T>
    std::vector<T*> getAll() const;
    Component* getByKind(const std::string& kindName) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
    Component* addComponent(std::shared_ptr<Component> component);

    // Destroys this object with its children and components, at once or after `delay` seconds.
    void destroy(float delay = 0);
    bool destroyed() const { return destroyed_; }
    void keepAcrossLoads();
    bool keptAcrossLoads() const;

  private:
    friend struct engine::Hooks;  // the engine's own hooks, out of the game's reach
    // Detaches destroyed children and components.
    void purge();
    void markDestroyed();

    std::string name_;
    bool shown_ = true;
    bool destroyed_ = false;
    bool kept_ = false;
    bool clips_ = false;
    Vec2 position_;
    Vec2 size_;
    float rotation_ = 0;
    Object* parent_ = nullptr;
    std::vector<std::shared_ptr<Object>> children_;
    std::vector<std::shared_ptr<Component>> components_;
};

// A reference that never dangles: it reads as empty once its object is destroyed.
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(Object* object) : ref_(object ? object->weak_from_this() : std::weak_ptr<Object>()) {}
    Object* get() const {
        auto p = ref_.lock();
        return p && !p->destroyed() ? p.get() : nullptr;
    }
    Object* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    std::weak_ptr<Object> ref_;
};

// Shows or hides what `ref` names; a reference the scene left empty, or whose object is gone,
// is skipped, so optional parts of a scene need no check of their own.
inline void setShown(const ObjectRef& ref, bool shown) {
    if (Object* o = ref.get()) o->setShown(shown);
}

}  // namespace platform

#include "platform/component.h"

namespace platform {

// Whether a component is a T is a matter of its type alone: worked out once per type and
// thread, since a cast that fails walks the whole class tree (hit-testing asks every object).
// A few dozen kinds meet in a scene: a small table indexed by the type's address holds them.
template <class T>
T* castTo(Component* c) {
    struct Known {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    thread_local std::array<Known, 128> known;
    const std::type_info* type = &typeid(*c);
    Known& k = known[(reinterpret_cast<uintptr_t>(type) >> 3) % known.size()];
    if (k.type != type) k = {type, dynamic_cast<T*>(c) != nullptr};
    return k.isT ? dynamic_cast<T*>(c) : nullptr;
}

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = castTo<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAll() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (!c->destroyed())
            if (auto* t = castTo<T>(c.get())) out.push_back(t);
    return out;
}

// The live T on the object `ref` names; nullptr when the reference is empty or the object
// carries none.
template <class T>
T* componentOn(const ObjectRef& ref) {
    Object* o = ref.get();
    return o ? o->get<T>() : nullptr;
}

}  // namespace platform
