#pragma once

#include <functional>

#include "engine/store_sync.h"

namespace web {

// The save folder lives in the page's memory, backed by the browser's IndexedDB: it is filled
// from there once before the store opens, and copied back after each commit.
inline constexpr const char* kSaveFolder = "/save";

// Mounts the folder and fills it from the browser's storage; `ready` runs once that has
// finished (false: the storage could not be read, the folder starts empty).
void restoreSaveFolder(std::function<void(bool ok)> ready);
// One copy of the folder to the browser's storage, as StoreSync asks for it.
void copySaveFolder(engine::StoreSync::Done done);

}  // namespace web
