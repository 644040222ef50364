#pragma once

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

// A player's random hand on the game: taps anywhere, waits, the app sent away and brought
// back, the back key, the network lost and found, from the splash of a first run on.
namespace soak {

struct Result {
    std::string problem;             // "" when the run held
    std::vector<std::string> lines;  // every line played, with the launches marked
    int launches = 0;
    std::set<std::string> scenes;  // every scene the play reached
};

// One random script line.
std::string randomLine(std::mt19937& random);

// Plays `count` random lines, launching the game again whenever it ends, on a data folder
// that starts empty. The run fails at the first runner error, error log line or save store
// report.
Result play(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
            unsigned seed, long count);

}  // namespace soak
