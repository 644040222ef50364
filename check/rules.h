#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace check {

// The endings the check judges; the second is the one no state may lose.
inline constexpr const char* kEndings[] = {"ending1", "ending2"};
inline constexpr const char* kNeverLost = "ending2";

// A way of losing an ending that the room's design accepts: the states in which every flag
// of `whenSet` is set may lose `ending`.
struct AcceptedLoss {
    std::string ending;
    std::string why;
    std::vector<int> whenSet;
};

// What the content says about its own room, from checks/SCENE.json: the puzzles each
// ending's chain runs through (an ending reachable without one of them is a fault) and the
// accepted losses.
struct CheckRules {
    std::string source;  // the file read, or "" when the scene has none
    std::map<std::string, std::vector<std::string>> chains;  // ending scene: puzzle kinds
    std::vector<AcceptedLoss> acceptedLosses;

    // Without a file of its own every puzzle of the room belongs to every ending's chain.
    std::vector<std::string> chainOf(const std::string& ending,
                                     const std::vector<std::string>& puzzles) const;
    bool accepts(const std::string& ending, const std::vector<bool>& flags) const;
};

// Throws std::runtime_error naming the file, the entry and the field of what is wrong: also a
// chain or accepted loss of an ending the check does not judge, and an accepted loss of the
// ending that may never be lost.
CheckRules readCheckRules(const std::filesystem::path& contentDir, const std::string& scene);
// Throws naming the file and the name when a chain names a puzzle the room does not have: a
// misspelt name would take that puzzle's faults out of the report.
void checkPuzzleNames(const CheckRules& rules, const std::vector<std::string>& roomPuzzles);

}  // namespace check
