// The room check run as `escape --check` on the small rooms of tests/check/content and on a
// copy of the room as it stood before its drawn content: exit status and the report's lines.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Runs the real program in a shell and judges it by its exit status and printed report. The helper
// check() builds the command and returns both in a CheckRun, whose status stays -1 if the program
// could not be started or did not exit normally. A table of rooms drives most of the checks,
// listing lines that must appear and text that must not. Two further tests cover repeatability and
// scenes the check refuses to judge.
struct CheckRun {
    int status;
    std::string out;
};

// Error output is merged into the report, so refusal messages can be searched too. The parts are
// joined without quotes: extra may hold several arguments, while the paths and the scene name must
// contain no spaces.
CheckRun check(const std::string& scene, const std::string& extra = "") {
    std::string command = std::string(ESCAPE_BINARY) + " --check --content " + CHECK_CONTENT_DIR +
                          " --scene " + scene + " " + extra + " 2>&1";
    CheckRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    // Reads until fread returns 0. A block may be shorter than the buffer and has no closing zero,
    // so it is appended with its length.
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
        run.out.append(buffer.data(), n);
    // pclose gives a wait status, not the exit code: an exit with 1 has to be unpacked by
    // WEXITSTATUS. A program ended by a signal is reported as -1.
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Matches whole lines, at the start of the output or after a line break. So "dead ends: 1" is not
// satisfied by "dead ends: 10", and leading spaces count.
bool hasLine(const std::string& out, const std::string& line) {
    return out.find("\n" + line + "\n") != std::string::npos || out.rfind(line + "\n", 0) == 0;
}

// The two lists are compared differently: lines must match in full, while missing is looked for
// anywhere, so a fragment like "can be lost" rules out any line that contains it.
struct Case {
    const char* scene;
    int status;
    std::vector<std::string> lines;    // printed as they stand
    std::vector<std::string> missing;  // never printed
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.scene;
}

class RoomCheck : public ::testing::TestWithParam<Case> {};

TEST_P(RoomCheck, JudgesTheRoom) {
    const Case& c = GetParam();
    // The limit keeps the search of this room short. The expected report line repeats the number
    // 3000, so the two must change together.
    CheckRun run = check(c.scene, std::string(c.scene) == "room1" ? "--max-states 3000" : "");
    EXPECT_EQ(run.status, c.status) << run.out;
    for (const std::string& line : c.lines)
        EXPECT_TRUE(hasLine(run.out, line)) << line << "\n" << run.out;
    for (const std::string& line : c.missing)
        EXPECT_EQ(run.out.find(line), std::string::npos) << line << "\n" << run.out;
}

const std::string kShortestToEnding2 =
    "ending2 reachable in 16 moves:\n"
    "    tap Canvas/Frame/PanelRooms/View001/Robot\n"
    "    tap Canvas/Frame/PanelRooms/View006/Battery\n";

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomCheck,
    ::testing::Values(
        Case{"check_winnable",
             0,
             {"check check_winnable", "ending1 reachable in 10 moves:",
              "ending2 reachable in 16 moves:", "    enter 2 0 4 8 1 5 on KitchenBox2Answer",
              "dead ends: 0", "ending2 lost: 0", "ending1 lost: 0",
              "  without KitchenBox2Answer: ending1", "  without any puzzle: ending1",
              "hints: 4 milestones", "faults: 0", "result PASS"},
             {"can be lost", "is reachable without"}},
        // Taps that only bring a remark change nothing: the same room, the same report, and
        // the plain things are neither moves nor controls that were never usable.
        Case{"check_remarks",
             0,
             {"ending1 reachable in 10 moves:", "ending2 reachable in 16 moves:", "dead ends: 0",
              "ending2 lost: 0", "ending1 lost: 0", "faults: 0", "result PASS"},
             {"Pebble", "Crate", "RoomRemark"}},
        Case{"check_deadend",
             1,
             {"dead ends: 10",
              "  state 4 (view 9), reached by:", "    tap Canvas/Frame/PanelRooms/View002/Trapdoor",
              "  10 dead ends: states from which no ending can be reached",
              "  ending2 can be lost: 10 states from which it cannot be reached", "result FAIL"},
             {}},
        Case{"check_skipbox",
             1,
             {"  without KitchenBox2Answer: ending1 ending2",
              "  ending2 is reachable without KitchenBox2Answer, a puzzle of its chain",
              "  ending2 is reachable without solving any puzzle", "result FAIL"},
             {"ending1 is reachable without"}},
        Case{"check_losesexit",
             0,
             {"ending1 lost: 0", "ending1 lost as accepted: 32", "result PASS"},
             {}},
        Case{"check_badhints",
             1,
             {"  hint battery can be passed before timer (state 4)",
              "  hint books is not on a path to ending2",
              "  the hint points back from books to battery in hand after tap "
              "Canvas/Frame/PanelItems/ITEM5_2/Close (state 38)",
              "result FAIL"},
             {"timer can be passed"}},
        // One chain per ending: each is judged on its own, and each broken copy is caught on
        // the chain it breaks.
        Case{"check_twochains",
             0,
             {"hints: 5 milestones", "hints to ending1: 3 milestones",
              "hints to ending2: 4 milestones", "faults: 0", "result PASS"},
             {"hint "}},
        Case{"check_badchain1",
             1,
             {"hints to ending1: 6 milestones", "  hint books is not on a path to ending1",
              "  hint robot can be passed before timer (state 4)",
              "  hint timer again repeats the text of timer", "result FAIL"},
             {"to ending2\n", "plainer"}},
        Case{"check_badchain2",
             1,
             {"hints to ending2: 7 milestones", "  hint books is not on a path to ending2",
              "  hint robot can be passed before large battery (state 4)",
              "  hint timer again repeats the text of timer",
              "  hint books: its plainer line repeats its first", "result FAIL"},
             {"not on a path to ending1"}},
        Case{"check_hintending",
             1,
             {"  the hints name ending3, an ending the room never leaves for", "result FAIL"},
             {"hints to ending3"}},
        // The macros: the tree waited out, the pump pumped, each taken away in turn. The tree's
        // view counts as reached though it is shown only while the animation is waited out;
        // view 103 needs a tonic this room does not have.
        Case{"check_puzzles",
             1,
             {"    tap Canvas/Frame/PanelRooms/View002/Soil, then wait for TreeAmime1",
              "    solve the pump", "dead ends: 0", "ending2 lost: 0",
              "ending1 lost as accepted: 26", "  without Ponpu: ending1",
              "  without TreeAmime1: no ending",
              "  view 103 is entered by the rules but never reached", "result FAIL"},
             {"view 102 is entered", "move failed", "led nowhere"}},
        // A box missing its buttons is not the room as meant, however winnable it plays.
        Case{"check_nobuttons",
             1,
             {"room logged: KitchenBox2Answer: boxButton holds 0 buttons for 6 positions",
              "  the room logged an error: KitchenBox2Answer: boxButton holds 0 buttons for 6 "
              "positions",
              "result FAIL"},
             {"result PASS"}},
        // The room as it was before its drawn content: both ways out stand in a hub.
        Case{"room1",
             1,
             {"ending1 reachable in 2 moves:", "    tap Canvas/Frame/PanelRooms/View004/Exit1",
              "  ending1 is reachable without solving any puzzle",
              "  ending2 is reachable without solving any puzzle",
              "  the search stopped at its limit of 3000 states", "result FAIL"},
             {}}),
    [](const auto& info) { return std::string(info.param.scene); });

TEST(RoomCheck, SameReportEveryRun) {
    CheckRun first = check("check_winnable"), second = check("check_winnable");
    // Cuts the time line, which may differ between runs: "a\ntime 5\nb" becomes "a\nb". The break
    // before it goes and the one after it stays. With no such line, erase throws std::out_of_range
    // and the test fails.
    auto withoutTime = [](std::string s) {
        size_t at = s.find("\ntime ");
        return s.erase(at, s.find('\n', at + 1) - at);
    };
    EXPECT_EQ(withoutTime(first.out), withoutTime(second.out));
}

TEST(RoomCheck, RefusesWhatItCannotPlay) {
    CheckRun missing = check("no_such_room");
    // 2 means that the room was not judged at all, which keeps it apart from 1, a room that was
    // judged and failed.
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.out.find("cannot check no_such_room: no scene named 'no_such_room'"),
              std::string::npos)
        << missing.out;
    // Refused for a different reason than the missing scene: the message complains about the lack
    // of a FlagManager.
    CheckRun ending = check("ending1");
    EXPECT_EQ(ending.status, 2);
    EXPECT_NE(ending.out.find("has no FlagManager"), std::string::npos) << ending.out;
}

// Rules that name what is not there would silently take faults out of the report: each is
// refused before any report, naming the file and the name.
TEST(RoomCheck, RefusesRulesThatNameWhatIsNotThere) {
    const struct {
        const char* scene;
        const char* why;
    } cases[] = {
        {"check_badchain",
         "check_badchain.json: chains.ending2: no puzzle named 'EndBoxAnswr' in the room (its "
         "puzzles: KitchenBox2Answer)"},
        {"check_badending",
         "check_badending.json: acceptedLosses[0].ending: 'ending3' is no ending the check "
         "judges"},
        {"check_losesending2",
         "check_losesending2.json: acceptedLosses[0].ending: ending2 may never be lost"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        CheckRun run = check(c.scene);
        EXPECT_EQ(run.status, 2) << run.out;
        EXPECT_NE(run.out.find(c.why), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("result "), std::string::npos) << run.out;
    }
}

}  // namespace
