#pragma once

#include <iosfwd>
#include <string>

// `escape --check`: proves a room winnable by playing it. Prints the report to `out`; returns
// the exit status: 0 when the room passes, 1 when it has faults, 2 when it cannot be checked.
// The search stops after `maxStates` states, which fails the check. It plays on `threads`
// threads (0: one per core this process may use); the report says how many it used and is
// otherwise the same whatever their number.
int runRoomCheck(const std::string& contentDir, const std::string& scene, long maxStates,
                 std::ostream& out, std::ostream& errors, int threads = 0);
