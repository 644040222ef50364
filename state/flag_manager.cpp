#include "state/flag_manager.h"

#include "platform/object.h"

namespace {
// The first copy of a store lives for the whole run; a copy that a later scene brings
// along goes, with its scene object, as soon as it is created.
template <class T>
void keepFirstCopyOnly(T& self) {
    if (T::Instance() == &self)
        self.object().keepAcrossLoads();
    else
        self.object().destroy();
}
}  // namespace

void FlagManager::awake() { keepFirstCopyOnly(*this); }
void FlagManager::ResetFlags() { flags = std::vector<bool>(flags.size(), false); }

void GdManager::awake() { keepFirstCopyOnly(*this); }
void GdManager::ResetFlags() { flags = std::vector<bool>(flags.size(), false); }

void registerStateKinds() {
    platform::registerKind(
        platform::Kind<FlagManager>("FlagManager").handler("ResetFlags", &FlagManager::ResetFlags));
    platform::registerKind(
        platform::Kind<GdManager>("GdManager").handler("ResetFlags", &GdManager::ResetFlags));
}

bool gameFlag(int index) {
    FlagManager* store = FlagManager::Instance();
    return store && index >= 0 && index < FlagManager::kCount && store->flags[index];
}

void setGameFlag(int index, bool value) {
    FlagManager* store = FlagManager::Instance();
    if (store && index >= 0 && index < FlagManager::kCount) store->flags[index] = value;
}
