#pragma once

#include <functional>
#include <memory>
#include <string>

#include "check/graph.h"

namespace engine {
class Engine;
}

namespace check {

struct SearchSettings {
    std::string scene = "room1";
    long stateLimit = 3000000;  // the search stops there and says so
    // Threads to play on (0: one per core the process may use). Each thread past the first
    // plays on an engine of its own, made by makeEngine on that thread; without it the
    // search plays on one.
    int threads = 0;
    std::function<std::shared_ptr<engine::Engine>()> makeEngine;
    // Given, on its own thread, what each such engine logged before it ends (may be empty).
    std::function<void(const std::vector<std::string>&)> engineLogged;
};

// Plays the scene from a new game through every move a player can make, in breadth-first
// order, on `engine` (already made over the content, with its frame systems installed) and
// the engines of the settings' other threads. The graph is the same whatever the threads.
// Returns false with `error` set when the scene cannot be played at all.
bool search(engine::Engine& engine, const SearchSettings& settings, Graph& graph,
            std::string& error);

}  // namespace check
