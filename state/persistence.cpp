/*
 * Copies the two flag stores to and from the platform store, one integer per flag under a numbered
 * key; without a live manager, saving and loading do nothing.
 */
#include "state/persistence.h"

#include <cstdio>

#include "platform/store.h"
#include "state/flag_manager.h"

namespace {
std::string paddedKey(const char* prefix, int index) {
    char buffer[32];
    // Pads to three digits: game flag 7 becomes "flag007", consent flag 1 "gd001".
    std::snprintf(buffer, sizeof buffer, "%s%03d", prefix, index);
    return buffer;
}

template <class Manager>
void save(std::string (*key)(int)) {
    Manager* m = Manager::Instance();
    if (!m) return;
    for (int i = 0; i < static_cast<int>(m->flags.size()); i++)
        platform::store().setInt(key(i), m->flags[i] ? 1 : 0);
}

template <class Manager>
void load(std::string (*key)(int)) {
    Manager* m = Manager::Instance();
    if (!m) return;
    // The vector's size decides which keys are read, and any nonzero value loads as true.
    for (int i = 0; i < static_cast<int>(m->flags.size()); i++)
        m->flags[i] = platform::store().getInt(key(i)) != 0;
}
}  // namespace

std::string flagKey(int index) { return paddedKey("flag", index); }
std::string consentKey(int index) { return paddedKey("gd", index); }

void saveGameFlags() { save<FlagManager>(flagKey); }
void loadGameFlags() { load<FlagManager>(flagKey); }
void saveConsentFlags() { save<GdManager>(consentKey); }
void loadConsentFlags() { load<GdManager>(consentKey); }
