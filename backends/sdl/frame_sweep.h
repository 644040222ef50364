#pragma once

namespace sdl {

// The end-of-frame sweep of the caches that keep only what the last frame drew: an entry
// used since the previous sweep stays and is marked unused, any other is freed and dropped.
// Entries carry a `bool used` that a lookup sets.
template <class Map, class Free>
void sweepUnused(Map& entries, Free free) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        free(it->second);
        it = entries.erase(it);
    }
}

}  // namespace sdl
