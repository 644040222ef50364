/*
 * Keeps the scene tree: paths, places, lookups, and removal in two steps. Destroying only marks an
 * object and all below it; lookups by name or kind skip marked entries at once, and purge() later
 * takes them out of the lists. The engine is told when the tree grows or shrinks.
 */
#include "platform/object.h"

#include <algorithm>

#include "engine/engine.h"
#include "platform/kinds.h"

namespace platform {

namespace {
// Counted per thread, so versions compare only within one thread.
thread_local long layoutChanges = 0;
}

long layoutVersion() {
    return layoutChanges;
}
void noteLayoutChanged() {
    layoutChanges++;
}

Object::Object(std::string name) : name_(std::move(name)) {}
Object::~Object() = default;

std::string Object::path() const {
    // The root's name is left out below it: Button in Panel under the root gives "Panel/Button".
    if (!parent_ || !parent_->parent_) return name_;
    return parent_->path() + "/" + name_;
}

bool Object::shownInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->shown_) return false;
    return true;
}

// Adds up positions only; the rotation of a parent does not turn its children's places.
Vec2 Object::worldPosition() const {
    Vec2 p = position_;
    for (const Object* o = parent_; o; o = o->parent_) p = p + o->position_;
    return p;
}

Object* Object::child(const std::string& name) const {
    for (auto& c : children_)
        if (!c->destroyed() && c->name() == name) return c.get();
    return nullptr;
}

// Each part must name a direct child, and a missing one ends the walk with null. An empty part is
// looked up as a name, so "" does not give this object.
Object* Object::find(const std::string& relativePath) const {
    const Object* at = this;
    size_t start = 0;
    while (at) {
        size_t slash = relativePath.find('/', start);
        std::string part =
            relativePath.substr(start, slash == std::string::npos ? slash : slash - start);
        at = at->child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(at);
}

Object* Object::addChild(std::shared_ptr<Object> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    engine::noteTreeGrew();
    return children_.back().get();
}

Component* Object::getByKind(const std::string& kindName) const {
    for (auto& c : components_)
        if (!c->destroyed() && c->kind() && c->kind()->name == kindName) return c.get();
    return nullptr;
}

Component* Object::addComponent(std::shared_ptr<Component> component) {
    components_.push_back(std::move(component));
    engine::noteTreeGrew();
    return components_.back().get();
}

void Object::markDestroyed() {
    destroyed_ = true;
    engine::noteTreeShrank();
    for (auto& c : components_) c->markDestroyed();
    for (auto& c : children_) c->markDestroyed();
}

// A delayed call does not mark the object yet. Without a current engine to hold the delay, it is
// marked at once.
void Object::destroy(float delay) {
    if (destroyed_) return;
    if (delay > 0 && engine::Engine::hasCurrent()) {
        engine::Engine::current().destroyLater(*this, delay);
        return;
    }
    markDestroyed();
}

void Object::keepAcrossLoads() {
    if (engine::Engine::hasCurrent()) engine::Engine::current().keep(*this);
    kept_ = true;
}

bool Object::keptAcrossLoads() const {
    for (const Object* o = this; o; o = o->parent_)
        if (o->kept_) return true;
    return false;
}

// Marked entries go first, so only the surviving children are descended into.
void Object::purge() {
    std::erase_if(components_, [](auto& c) { return c->destroyed(); });
    std::erase_if(children_, [](auto& c) { return c->destroyed(); });
    for (auto& c : children_) c->purge();
}

}  // namespace platform
