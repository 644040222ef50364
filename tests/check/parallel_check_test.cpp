// The room check plays states on several threads at once; its report is the one a single
// thread writes, but for the time line, which says how many threads played.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/check.h"
#include "app/game_kinds.h"

namespace {

// Each room is played on one thread first, and that run is the reference for the runs on 2 and 5
// threads. checkOn makes one run and pairs its exit status with its report. The texts are compared
// once withoutTime has cut the line that differs, while timeLine picks that line out so that its
// thread count is tested on its own.
struct Report {
    int status;
    std::string text;
};

Report checkOn(const char* content, const std::string& scene, long maxStates, int threads) {
    registerGameKinds();
    std::ostringstream out, errors;
    int status = runRoomCheck(content, scene, maxStates, out, errors, threads);
    EXPECT_EQ(errors.str(), "");
    return {status, out.str()};
}

std::string timeLine(const std::string& report) {
    size_t at = report.find("\ntime ");
    return at == std::string::npos ? "" : report.substr(at + 1, report.find('\n', at + 1) - at - 1);
}

// Cuts from the newline before the time line up to the one after it, which stays to part the
// neighbours: "a\ntime 2 s\nb" becomes "a\nb".
std::string withoutTime(std::string report) {
    size_t at = report.find("\ntime ");
    if (at != std::string::npos) report.erase(at, report.find('\n', at + 1) - at);
    return report;
}

struct Room {
    const char* content;
    const char* scene;
    long maxStates;
};

class ParallelCheck : public ::testing::TestWithParam<Room> {};

TEST_P(ParallelCheck, ReportsWhatOneThreadReports) {
    const Room& room = GetParam();
    Report one = checkOn(room.content, room.scene, room.maxStates, 1);
    // Two reports without content would compare equal, so the reference must hold a states line
    // before anything is compared with it.
    ASSERT_NE(one.text.find("\nstates "), std::string::npos) << one.text;
    EXPECT_NE(timeLine(one.text).find(" s on 1 thread"), std::string::npos) << timeLine(one.text);
    for (int threads : {2, 5}) {
        Report many = checkOn(room.content, room.scene, room.maxStates, threads);
        EXPECT_EQ(many.status, one.status);
        EXPECT_EQ(withoutTime(many.text), withoutTime(one.text)) << threads << " threads";
        EXPECT_NE(timeLine(many.text).find(" s on " + std::to_string(threads) + " threads"),
                  std::string::npos)
            << timeLine(many.text);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ParallelCheck,
    ::testing::Values(Room{CHECK_CONTENT_DIR, "check_puzzles", 3000000},
                      Room{CHECK_CONTENT_DIR, "check_losesexit", 3000000},
                      Room{CHECK_CONTENT_DIR, "check_badhints", 3000000},
                      // Stopped at its limit: the same states met, the same left unplayed.
                      Room{CHECK_CONTENT_DIR, "room1", 3000},
                      Room{GAME_CONTENT_DIR, "room1", 20000}),
    [](const auto& info) {
        // The index keeps the names unique, as gtest requires: room1 is listed twice and gives
        // room1_3 and room1_4.
        return std::string(info.param.scene) + "_" + std::to_string(info.index);
    });

}  // namespace
