#pragma once

#include "state/flag_manager.h"

// Single-flag reads and writes for the windows and the music. Without a live flag store
// (Instance has logged it already) every flag reads false and writes go nowhere.
namespace ui {

inline bool flagSet(int index) {
    FlagManager* store = FlagManager::Instance();
    return store && store->flags[index];
}

inline void setFlag(int index, bool value) {
    if (FlagManager* store = FlagManager::Instance()) store->flags[index] = value;
}

}  // namespace ui
