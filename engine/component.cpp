/*
 * Passes a component's requests for delayed calls, routines and lookups on to the current engine.
 * Those calls throw when no engine is running, while destroy() also works without one.
 */
#include "platform/component.h"

#include "engine/engine.h"
#include "platform/kinds.h"

namespace platform {

const std::string& Component::kindName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return kind_ ? kind_->name : none;
}

void Component::destroy(float delay) {
    if (destroyed_) return;
    // Without an engine there is no clock to wait on, so a delayed destruction then takes effect
    // at once.
    if (delay > 0 && engine::Engine::hasCurrent()) {
        engine::Engine::current().destroyLater(*this, delay);
        return;
    }
    // The component is only flagged. The shrink count makes the engine drop it from its frame
    // lists and purge the trees later.
    destroyed_ = true;
    engine::noteTreeShrank();
}

void Component::invoke(const std::string& handler, float delay) {
    engine::Engine::current().invokeLater(*this, handler, delay);
}

void Component::startRoutine(std::function<bool()> step) {
    engine::Engine::current().startRoutine(*this, std::move(step));
}

std::vector<Component*> liveComponents() {
    return engine::Engine::current().liveComponents();
}

Object* findObject(const std::string& name) {
    return engine::Engine::current().findObject(name);
}

}  // namespace platform
