#pragma once

#include <functional>
#include <iosfwd>
#include <string>

namespace engine {
class Engine;
}

namespace check {

// What the room check needs of the program it runs in: where the content lies and how an
// engine of its is made ready to play (the engine modules the program installs).
struct RoomCheckRun {
    std::string contentDir;
    std::string scene;
    long maxStates = 3000000;
    int threads = 0;  // 0: one per core this process may use
    std::function<void(engine::Engine&)> installModules;
};

// Proves a room winnable by playing it. Prints the report to `out`; returns the exit status:
// 0 when the room passes, 1 when it has faults, 2 when it cannot be checked.
int runRoomCheck(const RoomCheckRun& run, std::ostream& out, std::ostream& errors);

}  // namespace check
