#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/scene_states.h"

// What the room check learns by playing: every state reached from a new game, the moves
// between them and where each move leads. States are numbered in the order the search met
// them, so that state 0 is the new game and a lower number is never farther from it.
namespace check {

inline constexpr int kFlagCount = 256;
inline constexpr int kClosed = -1;  // no close-up open

// Everything the rules read or the player can change.
struct StateKey {
    std::array<uint64_t, kFlagCount / 64> flags{};
    int16_t view = 0;
    int16_t cell = kClosed;
    uint16_t frames = 0;   // the inventory frames shown: the selected slot
    uint32_t removed = 0;  // which of the room's components have removed themselves
    bool operator==(const StateKey&) const = default;
    bool flag(int n) const { return (flags[n / 64] >> (n % 64)) & 1; }
};

struct StateKeyHash {
    size_t operator()(const StateKey& k) const;
};

// A move's target: a state, or (negative) leaving the room for exit -1 - to.
struct Edge {
    int32_t to;
    uint32_t label;  // index into Graph::labels
    uint8_t macro;   // index into Graph::macros; 0: a plain tap
};

struct State {
    StateKey key;
    engine::SceneStates::State scene;
    int32_t parent = -1;  // the state it was first reached from
    uint32_t parentLabel = 0;
    std::vector<Edge> edges;  // moves that change something
};

struct Graph {
    std::string scene;
    std::vector<State> states;
    std::vector<std::string> labels;
    std::vector<std::string> macros{""};  // the puzzles' names; 0 is no puzzle
    std::vector<std::string> exits;       // scenes the room was left for
    std::set<int> viewsSeen;
    std::set<int> cellsSeen;
    std::set<std::string> controlsSeen;  // paths of controls a player could tap
    std::vector<std::string> controls;   // every control of the room, in scene order
    std::set<int> viewsTheRulesEnter;    // by the rules bound in this scene
    int viewCount = 0;                   // the room's views, 1..viewCount
    std::vector<std::string> closeUpNames;
    std::vector<std::string> problems;  // moves that failed in a way that is a fault
    std::vector<std::string> notes;     // moves that just led nowhere (a pump not solved)
    bool truncated = false;             // the search stopped at its limit of states
    long stateLimit = 0;
    long played = 0;  // states whose moves were played on the engine
    long taps = 0;    // plain taps made
    long frames = 0;  // engine frames run
    double seconds = 0;
    int threads = 1;  // the search played on that many engines at once

    int exitIndex(const std::string& scene) const;
    // The labels of the moves from the new game to `state`, first move first.
    std::vector<std::string> pathTo(int state) const;
};

}  // namespace check
