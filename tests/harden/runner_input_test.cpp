// Script lines and command-line options that make no sense: a clear refusal, never a crash
// and never a run without end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <sstream>

#include "app/runner.h"
#include "tests/engine/scratch.h"

namespace {

// One game and one runner serve all the lines of a test, so the time step, the scene and the frame
// count carry over from one run to the next. Tests that need a fixed start have to put these back
// themselves.
class ScriptLines : public ::testing::Test {
  protected:
    ScriptLines() : game(FIXTURE_CONTENT_DIR), runner(game.engine, out) {
        addGameCommands(runner);
        game.load("testroom");
    }
    // Gives back only what the script wrote as errors, so an empty string means that no line was
    // refused. What the commands print collects in out.
    std::string run(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream errors;
        runner.run(script, errors);
        return errors.str();
    }
    // The order matters: the runner is built from game.engine and out, so both must be declared
    // before it, and they then outlive it as well.
    scratch::Engine game;
    std::ostringstream out;
    ScenarioRunner runner;
};

// The error is kept without the "line N: " in front and the line break at the end, which the test
// adds.
struct Refused {
    std::string script;
    std::string error;
};

TEST_F(ScriptLines, NumbersOutOfReachAreRefusedBeforeAnyFrameRuns) {
    const std::string kFrames = "usage: frames N (a whole number)";
    const std::string kDt = "usage: dt SECONDS (0 < SECONDS <= 1)";
    // The limit counts frames, also for wait: at a step of 0.0001 seconds, wait 100 would take
    // 1000000 frames, ten times what is allowed. 100001 is the first whole number past the limit.
    const Refused cases[] = {
        {"frames 1e12", "frames: at most 100000 frames per line"},
        {"frames 1e300", "frames: at most 100000 frames per line"},
        {"frames 100001", "frames: at most 100000 frames per line"},
        {"wait 1e12", "wait: at most 100000 frames per line"},
        {"dt 0.0001\nwait 100", "wait: at most 100000 frames per line"},
        {"wait -1", "usage: wait SECONDS"},
        {"wait nan", "usage: wait SECONDS"},
        {"wait inf", "usage: wait SECONDS"},
        {"frames nan", kFrames},
        {"frames -1", kFrames},
        {"frames", kFrames},
        {"frames 1 2", kFrames},
        {"dt 0", kDt},
        {"dt nan", kDt},
        {"dt -0.5", kDt},
        {"dt 1e-50", kDt},
        {"dt 2", kDt},
        {"dt", kDt},
        {"scene", "usage: scene NAME"},
        {"tap", "usage: tap HANDLER"},
        {"call", "usage: call COMPONENT.HANDLER"},
        {"call Moves.", "Moves has no handler ''"},
        {"\x01\xff garbage", "unknown command '\x01\xff'"},
    };
    for (const Refused& c : cases) {
        long before = game.engine.frameCount();
        std::string errors = run(c.script);
        int lines = static_cast<int>(std::count(c.script.begin(), c.script.end(), '\n')) + 1;
        EXPECT_EQ(errors, "line " + std::to_string(lines) + ": " + c.error + "\n") << c.script;
        EXPECT_EQ(game.engine.frameCount(), before) << c.script << ": no frame runs";
        // Puts the usual step back, as a case may have changed it before its last line was
        // refused, and the frames a later wait asks for depend on it.
        run("dt 0.0166667");
    }
}

// On an empty scene, so that the longest allowed line stays quick in a sanitizer build.
TEST(ScriptLimit, TheLongestLineThatIsAllowedRunsToItsEnd) {
    scratch::Content content(scratch::Scenes{{"empty", R"({"objects": []})"}});
    scratch::Engine game(content.dir());
    std::ostringstream out, errors;
    ScenarioRunner runner(game.engine, out);
    // 100000 is the largest count accepted, the other side of the 100001 refused above, and a step
    // of 1 second is the longest that dt takes.
    std::istringstream script("scene empty\ndt 1\nframes 100000\n");
    EXPECT_TRUE(runner.run(script, errors)) << errors.str();
    EXPECT_EQ(game.engine.frameCount(), 100000);
}

// Every command with missing, mangled and extreme arguments: each line either works or says
// why not; none crashes.
TEST_F(ScriptLines, EveryCommandTakesMangledArguments) {
    // Commands of two words are listed whole, so that the mangled part lands in their arguments
    // and not in the command's name.
    const std::vector<std::string> verbs = {"print flag",    "print flags",   "set flag",
                                            "print sounds",  "print music",   "print links",
                                            "print label",   "set slider",    "background",
                                            "foreground",    "key back",      "network",
                                            "click",         "touch",         "choose",
                                            "print consent", "print fade",    "scene",
                                            "frames",        "wait",          "dt",
                                            "tap",           "call",          "print scene",
                                            "print pos",     "print shown",   "ads",
                                            "print ads",     "print banners", "print fullscreen"};
    // Among these are a number past 64 bits, one just below the smallest 32-bit integer, a path
    // that climbs out of its folder, and too many words. The empty one leaves the command with
    // just a trailing space.
    const std::vector<std::string> arguments = {"",
                                                "x",
                                                "1e12",
                                                "-1",
                                                "nan",
                                                "99999999999999999999",
                                                "-2147483649",
                                                "../../etc",
                                                "Canvas/Frame",
                                                "Moves.STAGE02",
                                                "1 1e12",
                                                "256 1",
                                                "a b c d e f"};
    for (const std::string& verb : verbs)
        for (const std::string& args : arguments) {
            std::string line = verb + " " + args;
            std::string problem;
            // runLine is called without the run helper, so that the check covers this one line.
            // Its answer is not compared, since some of the pairs are valid commands.
            EXPECT_NO_THROW(problem = runner.runLine(line)) << line;
            // The count is the engine's total and not this line's share, so all lines up to here
            // together must stay within the limit of a single one.
            if (verb == "frames" || verb == "wait") {
                EXPECT_LE(game.engine.frameCount(), 100000) << line;
            }
            // Step and scene are put back after each line, so that every command meets the same
            // room whatever the one before it did.
            run("dt 0.0166667");
            if (game.engine.sceneName() != "testroom") game.load("testroom");
        }
}

struct Program {
    int status;
    std::string errors;
};

// Runs the real program through the shell with a data folder of its own and no input to wait for.
// The options are pasted in as they are and split at spaces, so a path among them must not contain
// one.
Program runEscape(const std::string& options) {
    scratch::TempDir dir;
    std::string command = std::string(ESCAPE_BINARY) + " --data-dir " +
                          (dir.path() / "data").string() + " " + options + " >/dev/null 2>" +
                          (dir.path() / "err").string() + " </dev/null";
    int status = std::system(command.c_str());
    // An end that is not a normal exit becomes -1, which equals none of the expected statuses. The
    // error file is read while its folder still exists.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch::readFile(dir.path() / "err")};
}

// Status 2 goes with a bad option or an unreadable script, status 1 with a content folder that
// cannot be used.
TEST(EscapeOptions, ABadCommandLineStopsWithItsReasonAndAnExitStatus) {
    scratch::TempDir dir;
    scratch::writeFile(dir.path() / "ok.script", "print scene\n");
    scratch::writeFile(dir.path() / "content" / "scenes" / "a.json", R"({"objects": []})");
    // Each of the three content folders holds a valid scene, so that startScene is what gets
    // refused: here a number, then a path leading upwards, then an empty name.
    scratch::writeFile(dir.path() / "content" / "settings.json", R"({"startScene": 3})");
    scratch::writeFile(dir.path() / "elsewhere" / "scenes" / "a.json", R"({"objects": []})");
    scratch::writeFile(dir.path() / "elsewhere" / "settings.json", R"({"startScene": "../a"})");
    scratch::writeFile(dir.path() / "blank" / "scenes" / "a.json", R"({"objects": []})");
    scratch::writeFile(dir.path() / "blank" / "settings.json", R"({"startScene": ""})");
    std::string script = (dir.path() / "ok.script").string();
    std::string fixtures = std::string(" --content ") + FIXTURE_CONTENT_DIR;
    const struct {
        std::string options;
        int status;
        // Only a part of the error output, as more may stand around it.
        std::string saying;
    } cases[] = {
        {"--frobnicate", 2, "escape: unknown option --frobnicate\nusage: escape"},
        {"--headless --script", 2, "escape: bad or missing value for --script"},
        {"--headless --lang xx --script " + script, 2, "bad or missing value for --lang"},
        {"--headless --platform", 2, "bad or missing value for --platform"},
        {"--headless" + fixtures, 2, "--headless needs --script FILE"},
        {"--headless --script /no/such/file" + fixtures, 2, "cannot read script /no/such/file"},
        {"--headless --script " + dir.path().string() + fixtures, 2, "cannot read script"},
        {"--headless --script " + script + " --content /no/such/dir", 1,
         "content folder not found: /no/such/dir"},
        {"--headless --script " + script + " --content " + (dir.path() / "content").string(), 1,
         "settings.json: setting 'startScene' is not a string"},
        {"--headless --script " + script + " --content " + (dir.path() / "elsewhere").string(), 1,
         "no scene named '../a'"},
        {"--headless --script " + script + " --content " + (dir.path() / "blank").string(), 1,
         "setting 'startScene' is empty"},
    };
    for (auto& c : cases) {
        Program p = runEscape(c.options);
        EXPECT_EQ(p.status, c.status) << c.options << "\n" << p.errors;
        EXPECT_NE(p.errors.find(c.saying), std::string::npos) << c.options << "\n" << p.errors;
        // AddressSanitizer also exits with 1 unless told otherwise, the same status as a content
        // fault, so its report is looked for by name.
        EXPECT_EQ(p.errors.find("AddressSanitizer"), std::string::npos) << p.errors;
    }
}

}  // namespace
