/*
 * Holds the registered component kinds by name and answers questions about their fields and
 * handlers. A component carries a pointer to its kind, and callHandler() goes through that pointer
 * to the table of the handler's form, without asking the Registry again.
 */
#include "platform/kinds.h"

#include "engine/field_codecs.h"

namespace platform {

const char* fieldTypeName(FieldType type) {
    return engine::codecOf(type).typeName;
}

const FieldSpec* KindInfo::field(const std::string& fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

// True for a handler of any of the three forms, while each callHandler() below looks in one table
// only, so a name known here can still be turned down there.
bool KindInfo::hasHandler(const std::string& handler) const {
    return handlers.count(handler) || intHandlers.count(handler) || floatHandlers.count(handler);
}

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

void Registry::add(KindInfo info) {
    auto& slot = byName_[info.name];
    if (slot)
        *slot = std::move(info);  // keep the address: loaded components point at it
    else
        slot = std::make_unique<KindInfo>(std::move(info));
}

const KindInfo* Registry::find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const KindInfo* Registry::find(std::type_index type) const {
    for (auto& [name, info] : byName_)
        if (info->type == type) return info.get();
    return nullptr;
}

std::vector<std::string> Registry::names() const {
    std::vector<std::string> out;
    for (auto& [name, info] : byName_) out.push_back(name);
    return out;
}

// False means that nothing ran: the component is destroyed, has no kind, or its kind has no such
// handler without argument.
bool callHandler(Component& component, const std::string& handler) {
    if (component.destroyed() || !component.kind()) return false;
    auto it = component.kind()->handlers.find(handler);
    if (it == component.kind()->handlers.end()) return false;
    it->second(component);
    return true;
}

bool callHandler(Component& component, const std::string& handler, int argument) {
    if (component.destroyed() || !component.kind()) return false;
    auto it = component.kind()->intHandlers.find(handler);
    if (it == component.kind()->intHandlers.end()) return false;
    it->second(component, argument);
    return true;
}

}  // namespace platform
