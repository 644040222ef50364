/*
 * Hashes state keys field by field, and reads a graph back by exit name or along parent links.
 */
#include "check/graph.h"

#include <algorithm>

namespace check {

size_t StateKeyHash::operator()(const StateKey& k) const {
    uint64_t h = 1469598103934665603ull;  // FNV-1a, 64 bits also where size_t has 32
    auto mix = [&h](uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    for (uint64_t f : k.flags) mix(f);
    // Without the 16-bit cast a closed cell, -1, would sign-extend over the view's bits; with it,
    // it mixes as 65535.
    mix(static_cast<uint64_t>(k.view) << 32 | static_cast<uint16_t>(k.cell));
    mix(static_cast<uint64_t>(k.frames) << 32 | k.removed);
    return static_cast<size_t>(h);
}

int Graph::exitIndex(const std::string& name) const {
    auto it = std::find(exits.begin(), exits.end(), name);
    return it == exits.end() ? -1 : static_cast<int>(it - exits.begin());
}

std::vector<std::string> Graph::pathTo(int state) const {
    std::vector<std::string> path;
    // Stops at state 0, the new game, whose path is therefore empty; labels gather last move
    // first.
    for (int s = state; s > 0; s = states[s].parent) path.push_back(labels[states[s].parentLabel]);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace check
