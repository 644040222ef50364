/*
 * Copies a whole flag store to or from the persistent store, one integer per flag. The templates
 * serve both stores, and the key function given to them keeps their entries apart.
 */
#include "game/state/persistence.h"

#include "game/state/flag_manager.h"
#include "platform/numbered.h"
#include "platform/store.h"

namespace {
constexpr int kKeyDigits = 3;

template <class Manager>
void save(std::string (*key)(int)) {
    Manager* m = Manager::Instance();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(m->flags.size()); i++)
        platform::store().setInt(key(i), m->flags[i] ? 1 : 0);
}

// Replaces every flag in memory; nothing set since the last save is merged in.
template <class Manager>
void load(std::string (*key)(int)) {
    Manager* m = Manager::Instance();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(m->flags.size()); i++)
        m->flags[i] = platform::store().getInt(key(i)) != 0;
}
}  // namespace

// Index 7 gives "flag007" and 149 gives "flag149".
std::string flagKey(int index) {
    return platform::numberedName("flag", index, kKeyDigits);
}
std::string consentKey(int index) {
    return platform::numberedName("gd", index, kKeyDigits);
}

void saveGameFlags() {
    save<FlagManager>(flagKey);
}
void loadGameFlags() {
    load<FlagManager>(flagKey);
}
void saveConsentFlags() {
    save<GdManager>(consentKey);
}
void loadConsentFlags() {
    load<GdManager>(consentKey);
}
