/*
 * Gathers the arguments of a room check into one RoomCheckRun, adds the module installer that game
 * sessions use, and returns the checker's exit status.
 */
#include "app/check.h"

#include "app/session.h"
#include "check/room_check.h"

int runRoomCheck(const std::string& contentDir, const std::string& scene, long maxStates,
                 std::ostream& out, std::ostream& errors, int threads) {
    check::RoomCheckRun run;
    run.contentDir = contentDir;
    run.scene = scene;
    run.maxStates = maxStates;
    run.threads = threads;
    run.installModules = session::installModules;
    return check::runRoomCheck(run, out, errors);
}
