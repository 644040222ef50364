// One session start for every port: what it does with the port's parts, in which order,
// and how a refused step ends the run.
#include "app/session.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backends/headless/headless_backend.h"
#include "engine/engine.h"
#include "tests/engine/scratch.h"

namespace {

namespace fs = std::filesystem;

// Runs a session on a port built from temporary folders and a headless backend, then compares exit
// status, recorded steps and files left behind. Each test adjusts the port's options or callbacks
// before calling session::run or session::Session::start, because those calls read the port. The
// callbacks capture the test's own variables by reference, so what they saw can be checked once
// the run returns. SessionRefusalTest reuses the same setup for runs that must stop before the
// frame loop.
class SessionTest : public ::testing::Test {
  protected:
    SessionTest() {
        scratch::writeFile(content.path() / "scenes" / "first.json", R"({"objects": []})");
        startWith("first");
        port.options.contentDir = content.path().string();
        // Nothing here creates the saves folder, so a save.db found in it later was made by the
        // session under test.
        port.options.dataDir = (data.path() / "saves").string();
        port.backend = &backend;
    }
    // Tests call this again to change the start scene. What counts is the settings.json on disk
    // when the content is read, so the call must come before that. The name goes into the JSON
    // unescaped and must be plain text.
    void startWith(const std::string& scene) {
        scratch::writeFile(content.path() / "settings.json",
                           R"({"startScene": ")" + scene + R"("})");
    }
    // The script lies beside the saves folder, not in it, so writing one cannot make
    // saveStoreMade() true.
    std::string script(const std::string& lines) {
        auto file = data.path() / "run.script";
        scratch::writeFile(file, lines);
        return file.string();
    }
    bool saveStoreMade() const { return fs::exists(data.path() / "saves" / "save.db"); }

    scratch::TempDir content, data;
    headless::HeadlessBackend backend;
    session::Port port;
    std::vector<std::string> steps;
};

TEST_F(SessionTest, ThePortsPartsAreUsedInOrderAndTheLoopEndsTheRun) {
    port.prepareStore = [&](engine::SqliteStore&) { steps.push_back("store"); };
    port.installAds = [&](engine::Engine& e) {
        // The scene name is still empty at this point, which proves that the ads are installed
        // before the start scene loads.
        steps.push_back(std::string("ads, scene '") + e.sceneName() + "'");
    };
    port.readDevice = [&](engine::DeviceState& d) {
        steps.push_back("device");
        d.language = platform::Language::Japanese;
        d.network = true;
    };
    port.options.language = "ko";  // the options have the last word over the device
    port.options.offline = true;
    port.frameLoop = [&](engine::Engine& e) {
        steps.push_back("loop in " + e.sceneName());
        // readDevice set Japanese and a network; the options "ko" and offline replaced both before
        // the loop began.
        EXPECT_EQ(e.device().language, platform::Language::Korean);
        EXPECT_FALSE(e.device().network);
        return 7;
    };
    // 7 is no status the session gives in the refusal cases, so it shows that the loop's return
    // value is passed through.
    EXPECT_EQ(session::run(port), 7);
    EXPECT_EQ(steps,
              (std::vector<std::string>{"store", "ads, scene ''", "device", "loop in first"}));
    EXPECT_TRUE(saveStoreMade());
}

TEST_F(SessionTest, AScriptPlaysBeforeTheLoop) {
    port.options.script = script("frames 3\n");
    port.frameLoop = [&](engine::Engine& e) {
        // Exactly 3: the script's frames have all run, and starting the session added none of its
        // own.
        EXPECT_EQ(e.frameCount(), 3);
        return 0;
    };
    EXPECT_EQ(session::run(port), 0);
}

struct Refusal {
    const char* name;
    const char* startScene;
    const char* scriptLines;  // nullptr: a script that is not there
    int status;
    bool storeMade;
};

class SessionRefusalTest : public SessionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SessionRefusalTest, EndsTheRunWithItsStatusAndNoLoop) {
    const Refusal& r = GetParam();
    startWith(r.startScene);
    port.options.script = r.scriptLines ? script(r.scriptLines) : (data.path() / "none").string();
    bool looped = false;
    port.frameLoop = [&](engine::Engine&) {
        looped = true;
        return 0;
    };
    // None of the cases expects -1, so a start that forgets to write the status fails the check
    // below.
    int status = -1;
    EXPECT_EQ(session::Session::start(port, status), nullptr);
    EXPECT_EQ(status, r.status);
    // The same port is started a second time, through run, which must hand back the status that
    // start reported.
    EXPECT_EQ(session::run(port), r.status);
    EXPECT_FALSE(looped);
    // Checked after both attempts. The unreadable script must leave no save.db, so the script is
    // read before the store is opened; the other two refusals come after that.
    EXPECT_EQ(saveStoreMade(), r.storeMade);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SessionRefusalTest,
    ::testing::Values(Refusal{"UnreadableScript", "first", nullptr, 2, false},
                      Refusal{"StartSceneRefused", "missing", "frames 1\n", 1, true},
                      Refusal{"ScriptFails", "first", "no-such-command\n", 1, true}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A browser drives the frames itself: the session keeps the engine for it.
TEST_F(SessionTest, AStartedSessionKeepsTheEngineForSomeoneElsesFrames) {
    int status = -1;
    auto started = session::Session::start(port, status);
    ASSERT_NE(started, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(started->engine().sceneName(), "first");
    // Start has run no frame, so the two made here bring the count to exactly 2.
    started->engine().frame(1.0f / 60);
    started->engine().frame(1.0f / 60);
    EXPECT_EQ(started->engine().frameCount(), 2);
}

// A window's backend has read the content before the session starts; the engine runs on
// that same reading, so a folder changed or gone since is not read a second time.
TEST_F(SessionTest, ContentAlreadyReadIsWhatTheEngineRunsOn) {
    scratch::writeFile(content.path() / "scenes" / "second.json", R"({"objects": []})");
    startWith("second");
    // Read while both scenes exist and the settings name "second". The changes that follow reach
    // the disk but not this object.
    engine::Content read(content.path());
    fs::remove_all(content.path() / "scenes" / "first.json");
    startWith("first");
    // The port holds a bare pointer, so the content must outlive the run.
    port.content = &read;
    port.frameLoop = [&](engine::Engine& e) {
        EXPECT_EQ(e.sceneName(), "second");
        EXPECT_TRUE(e.content().hasScene("first"));
        return 0;
    };
    EXPECT_EQ(session::run(port), 0);
}

// Clearing one level at a time lets the next one show: first the options' folder from the fixture,
// then the port's, then the default.
TEST_F(SessionTest, TheOptionsDataFolderWinsOverThePortsAndThePortsOverTheDefault) {
    port.dataDir = "/port/folder";
    EXPECT_EQ(session::dataFolder(port), port.options.dataDir);
    port.options.dataDir.clear();
    EXPECT_EQ(session::dataFolder(port), "/port/folder");
    port.dataDir.clear();
    EXPECT_EQ(session::dataFolder(port), defaultDataDir());
}

}  // namespace
