/*
 * Registers the two flag stores and gives other code access to single flags by index. The public
 * functions only choose the store; two shared templates look up the live one and check the index,
 * so game and consent flags follow the same rules.
 */
#include "game/state/flag_manager.h"

#include "platform/kinds.h"

void registerStateKinds() {
    platform::registerKind(
        platform::Kind<FlagManager>("FlagManager").handler("ResetFlags", &FlagManager::ResetFlags));
    platform::registerKind(
        platform::Kind<GdManager>("GdManager").handler("ResetFlags", &GdManager::ResetFlags));
}

namespace {
template <class Store>
bool readFlag(int index) {
    Store* store = Store::Instance();
    // The order matters: vector's [] checks no bounds, so the store and the range are tested
    // first. In the consent store index 1 is read, while 2 gives false.
    return store && index >= 0 && index < Store::kCount && store->flags[index];
}

template <class Store>
void writeFlag(int index, bool value) {
    Store* store = Store::Instance();
    if (store && index >= 0 && index < Store::kCount) store->flags[index] = value;
}
}  // namespace

bool gameFlag(int index) {
    return readFlag<FlagManager>(index);
}
void setGameFlag(int index, bool value) {
    writeFlag<FlagManager>(index, value);
}
void resetGameFlags() {
    if (FlagManager* store = FlagManager::Instance()) store->ResetFlags();
}
bool consentFlag(int index) {
    return readFlag<GdManager>(index);
}
void setConsentFlag(int index, bool value) {
    writeFlag<GdManager>(index, value);
}
