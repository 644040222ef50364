#pragma once

#include <string>

#include "app/check_graph.h"

namespace engine {
class Engine;
}

namespace check {

struct SearchSettings {
    std::string scene = "room1";
    long stateLimit = 3000000;  // the search stops there and says so
};

// Plays the scene from a new game through every move a player can make, in breadth-first
// order, on `engine` (already made over the content, with its frame systems installed).
// Returns false with `error` set when the scene cannot be played at all.
bool search(engine::Engine& engine, const SearchSettings& settings, Graph& graph,
            std::string& error);

}  // namespace check
