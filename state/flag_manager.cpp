/*
 * Registers the two flag stores under the names and handlers that other code finds them by, and
 * guards single-flag access to the game store.
 */
#include "state/flag_manager.h"

#include "platform/kinds.h"

void FlagManager::awake() { keepFirstCopy(*this, Duplicate::WholeObject); }
// Keeps the current size, so every index stays valid after a reset.
void FlagManager::ResetFlags() { flags = std::vector<bool>(flags.size(), false); }

void GdManager::awake() { keepFirstCopy(*this, Duplicate::WholeObject); }
void GdManager::ResetFlags() { flags = std::vector<bool>(flags.size(), false); }

void registerStateKinds() {
    platform::registerKind(
        platform::Kind<FlagManager>("FlagManager").handler("ResetFlags", &FlagManager::ResetFlags));
    platform::registerKind(
        platform::Kind<GdManager>("GdManager").handler("ResetFlags", &GdManager::ResetFlags));
}

bool gameFlag(int index) {
    FlagManager* store = FlagManager::Instance();
    // The range test must precede the indexing, which checks no bounds: index 256 gives false.
    return store && index >= 0 && index < FlagManager::kCount && store->flags[index];
}

void setGameFlag(int index, bool value) {
    FlagManager* store = FlagManager::Instance();
    if (store && index >= 0 && index < FlagManager::kCount) store->flags[index] = value;
}
