// The headless runner: commands, their failures as "line N: why", and the exit status.
#include "app/runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sstream>

#include "platform/kinds.h"
#include "tests/engine/scratch.h"

namespace {

// Runs scenario scripts and checks what they print, how they fail and how they change the game.
// The in-process tests give text to a ScenarioRunner over an engine and compare its output, its
// error text and its result. The last two start the built program through the shell and look at
// its exit status, its two output streams and its data directory. In the Runner fixture one engine
// serves all run calls of a test, so the scene, the time step and the frame count carry over from
// one script to the next.
struct Script {
    std::string out;
    std::string errors;
    bool ok;
};

class Runner : public ::testing::Test {
  protected:
    // The runner is built from the engine and the output stream, so it has to stay declared after
    // both of them.
    Runner() : game(FIXTURE_CONTENT_DIR), runner(game.engine, out) { addGameCommands(runner); }
    Script run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream errors;
        bool ok = runner.run(script, errors);
        // Hands over the text so far and leaves an empty stream in the same object, which the
        // runner goes on writing to.
        return {std::exchange(out, std::ostringstream()).str(), errors.str(), ok};
    }

    scratch::Engine game;
    std::ostringstream out;
    ScenarioRunner runner;
};

struct Failure {
    const char* name;
    std::string script;
    std::string output;  // of the lines before the failing one
    std::string error;
    friend void PrintTo(const Failure& f, std::ostream* os) { *os << f.name; }
};

class FailingLine : public Runner, public ::testing::WithParamInterface<Failure> {};

TEST_P(FailingLine, StopsTheScriptWithItsNumberAndWhy) {
    // The added last line would print the scene once more if the script went on, so the exact
    // output comparison below catches it.
    Script result = run(GetParam().script + "\nprint scene\n");
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errors, GetParam().error + "\n");
    EXPECT_EQ(result.out, GetParam().output) << "nothing after the failing line runs";
}

const std::string kRoom = "# the fixture room\nscene testroom\n";

INSTANTIATE_TEST_SUITE_P(
    Commands, FailingLine,
    ::testing::Values(
        Failure{"UnknownCommand", kRoom + "print scene\nfly away", "scene testroom\n",
                "line 4: unknown command 'fly'"},
        Failure{"UnknownScene", "scene ../x", "", "line 1: no scene named '../x'"},
        Failure{"TapOutOfSight", kRoom + "tap STAGE03", "",
                "line 3: no control bound to STAGE03 is shown on screen"},
        Failure{"TapUnbound", kRoom + "tap STAGE99", "", "line 3: no control is bound to STAGE99"},
        Failure{"TapCovered", kRoom + "tap ITEM1_1\ntap STAGE02", "",
                "line 4: the control Canvas/Frame/PanelRooms/View1/ToView2 is covered by "
                "Canvas/Frame/PanelItems/Cell0"},
        Failure{"CallUnknownHandler", kRoom + "call Moves.STAGE121", "",
                "line 3: Moves has no handler 'STAGE121'"},
        Failure{"CallNoLiveComponent", kRoom + "call RunnerAbsent.Go", "",
                "line 3: no live component RunnerAbsent"},
        Failure{"FlagOutOfRange", kRoom + "print flag 256", "",
                "line 3: usage: print flag N (0..255)"},
        Failure{"FlagValueNotZeroOrOne", kRoom + "set flag 3 2", "",
                "line 3: usage: set flag N 0|1"},
        Failure{"FlagsWithoutAFlagStore", "print flags", "", "line 1: no live FlagManager"},
        Failure{"UnknownObject", kRoom + "print pos Nowhere", "", "line 3: no object Nowhere"},
        Failure{"FramesNotWhole", kRoom + "frames 1.5", "",
                "line 3: usage: frames N (a whole number)"},
        Failure{"NegativeWait", kRoom + "wait -1", "", "line 3: usage: wait SECONDS"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Runner, WaitRunsFramesForThatMuchSimulatedTime) {
    ASSERT_TRUE(run(kRoom + "wait 1").ok);
    EXPECT_EQ(game.engine.frameCount(), 60);
    // With a step of 0.25, one second takes 4 frames and the 3 extra ones add 0.75 seconds, so 60
    // frames become 67 and the clock reads 2.75.
    ASSERT_TRUE(run("dt 0.25\nwait 1\nframes 3").ok);
    EXPECT_EQ(game.engine.frameCount(), 60 + 4 + 3);
    EXPECT_NEAR(game.engine.now(), 1 + 1 + 0.75, 1e-4);
    EXPECT_FLOAT_EQ(game.engine.deltaTime(), 0.25f);
}

TEST_F(Runner, CommentsAndBlankLinesAreSkippedButCounted) {
    Script result = run("\n# nothing\nscene testroom   # the room\n\nprint flag 300\n");
    EXPECT_EQ(result.errors, "line 5: usage: print flag N (0..255)\n");
}

// One control bound to STAGE02 in a room of its own; `control` is its placement.
std::string roomWithOneControl(const std::string& control) {
    // The control text goes in as raw JSON fields. Its position counts from Panel, which itself
    // starts at 5, 5.
    return R"({"objects": [
        {"name": "Room", "components": [{"kind": "Moves", "PanelRooms": "Canvas/Panel"}]},
        {"name": "Canvas", "size": [1080, 1920], "children": [
            {"name": "Panel", "pos": [5, 5], "children": [
                {"name": "Control", )" +
           control + R"(, "components": [{"kind": "Button", "onTap": "Moves.STAGE02"}]}]}]}]})";
}

struct Placement {
    const char* name;
    std::string control;
    std::string error;  // "" when the tap reaches the control
    friend void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }
};

class TapPlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(TapPlacement, TapsOnlyWhatAPlayerCouldTouch) {
    scratch::Content content(scratch::Scenes{{"room", roomWithOneControl(GetParam().control)}});
    scratch::Engine game(content.dir());
    std::ostringstream out, errors;
    ScenarioRunner runner(game.engine, out);
    std::istringstream script("scene room\ntap STAGE02\nprint pos Panel\n");
    bool ok = runner.run(script, errors);
    EXPECT_EQ(ok, GetParam().error.empty());
    EXPECT_EQ(errors.str(), GetParam().error.empty() ? "" : GetParam().error + "\n");
    EXPECT_EQ(out.str(), ok ? "pos Panel -1500 0\n" : "");
}

// The canvas reaches 540 to the right of its centre. At 580, plus 5 from Panel, a control 100 wide
// spans 535 to 635 and is partly visible; at 700 it spans 655 to 755 and is not.
INSTANTIATE_TEST_SUITE_P(
    Canvas, TapPlacement,
    ::testing::Values(Placement{"Inside", R"("pos": [0, 0], "size": [100, 100])", ""},
                      Placement{"PartlyInside", R"("pos": [580, 0], "size": [100, 100])", ""},
                      Placement{"OutsideTheCanvas", R"("pos": [700, 0], "size": [100, 100])",
                                "line 2: no control bound to STAGE02 is shown on screen"},
                      Placement{"Hidden", R"("pos": [0, 0], "size": [100, 100], "shown": false)",
                                "line 2: no control bound to STAGE02 is shown on screen"},
                      Placement{"NoSize", R"("pos": [0, 0])",
                                "line 2: no control bound to STAGE02 is shown on screen"}),
    [](const auto& info) { return std::string(info.param.name); });

// Streams print a negative zero as -0, so the runner has to remove the sign itself.
TEST(RunnerPrint, PositionZeroPrintsWithoutSign) {
    scratch::Content content(
        scratch::Scenes{{"one", R"({"objects": [{"name": "Spot", "pos": [-0.0, -0.0]}]})"}});
    scratch::Engine game(content.dir());
    std::ostringstream out, errors;
    ScenarioRunner runner(game.engine, out);
    std::istringstream script("scene one\nprint pos Spot\n");
    ASSERT_TRUE(runner.run(script, errors)) << errors.str();
    EXPECT_EQ(out.str(), "pos Spot 0 0\n");
}

// The real program: output on stdout, the failing line on stderr, exit status 1.
TEST(RunnerProgram, ExitsNonZeroOnAFailingLine) {
    scratch::TempDir dir;
    // Both rounds use the same directory, so the failing one starts with the store the good one
    // left.
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "failing script" : "good script");
        std::filesystem::path script = dir.path() / "s.script", out = dir.path() / "out",
                              err = dir.path() / "err", data = dir.path() / "data";
        scratch::writeFile(script, "scene testroom\nset flag 9 1\nprint flag 9\n" +
                                       std::string(failing ? "tap Nothing\n" : "") +
                                       "print scene\n");
        std::string command = std::string(ESCAPE_BINARY) + " --headless --script " +
                              script.string() + " --data-dir " + data.string() + " --content " +
                              FIXTURE_CONTENT_DIR + " >" + out.string() + " 2>" + err.string();
        // system returns a wait status, not the exit code; WIFEXITED has to hold before
        // WEXITSTATUS means anything.
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), failing ? 1 : 0);
        EXPECT_EQ(scratch::readFile(out), failing ? "flag 9 1\n" : "flag 9 1\nscene testroom\n");
        EXPECT_EQ(scratch::readFile(err).find("line 4: no control is bound to Nothing") !=
                      std::string::npos,
                  failing)
            << scratch::readFile(err);
        EXPECT_TRUE(std::filesystem::exists(data / "save.db")) << "the store lives in --data-dir";
    }
}

TEST(RunnerProgram, GoesOnWithADamagedStoreFile) {
    scratch::TempDir dir;
    std::filesystem::path data = dir.path() / "data", script = dir.path() / "s.script";
    // The program must start with a store it cannot read: it moves the old bytes aside, logs that,
    // and the script still runs to a zero exit status.
    scratch::writeFile(data / "save.db", std::string(3000, '#'));
    scratch::writeFile(script, "scene testroom\ntap STAGE02\nprint pos PanelRooms\n");
    std::string command = std::string(ESCAPE_BINARY) + " --headless --script " + script.string() +
                          " --data-dir " + data.string() + " --content " + FIXTURE_CONTENT_DIR +
                          " >" + (dir.path() / "out").string() + " 2>" +
                          (dir.path() / "err").string();
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(scratch::readFile(dir.path() / "out"), "pos PanelRooms -1500 0\n");
    std::string log = scratch::readFile(dir.path() / "err");
    EXPECT_NE(log.find("is damaged; kept as"), std::string::npos) << log;
    int kept = 0;
    for (auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().starts_with("save.db.damaged-")) {
            kept++;
            EXPECT_EQ(scratch::readFile(entry.path()), std::string(3000, '#'));
        }
    // Exactly one copy may be kept, byte for byte the damaged file.
    EXPECT_EQ(kept, 1);
}

}  // namespace
