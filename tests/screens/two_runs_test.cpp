// Whole runs of `escape --headless` on the game's content, twice over the same data folder,
// the way a player starts the app again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/sqlite_store.h"
#include "game/state/persistence.h"

namespace {

namespace fs = std::filesystem;

class TwoRuns : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() /
                   ("screens_runs_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override { fs::create_directories(dir / "data"); }
    void TearDown() override { fs::remove_all(dir); }

    // Runs one script, with the given extra options; returns what it printed.
    std::string run(const std::string& script, const std::string& options = "") {
        fs::path file = dir / "run.script", out = dir / "run.out";
        std::ofstream(file) << script;
        std::string command = std::string(ESCAPE_BINARY) + " --headless " + options +
                              " --content '" + GAME_CONTENT_DIR + "' --data-dir '" +
                              (dir / "data").string() + "' --script '" + file.string() + "' > '" +
                              out.string() + "' 2> /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << script;
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    int stored(const std::string& key) {
        engine::SqliteStore store(dir / "data" / "save.db", [](const std::string&) {});
        return store.getInt(key);
    }

    void save(const std::vector<std::pair<std::string, int>>& values) {
        engine::SqliteStore store(dir / "data" / "save.db", [](const std::string&) {});
        for (auto& [key, value] : values) store.setInt(key, value);
        store.commit();
    }
};

// Picks a country by its position in the list, confirms it, agrees if asked, and waits for
// the title.
std::string firstRun(int country, bool agree) {
    std::string script =
        "wait 2.1\nchoose CountryList " + std::to_string(country) + "\ntap Selectbutton\n";
    if (agree) script += "tap YesButton\n";
    return script + "wait 3.1\nprint scene\n";
}

const std::string kSecondRun = "wait 1.95\nprint scene\nwait 0.1\nprint scene\nprint consent\n";

TEST_F(TwoRuns, OutsideTheListTheNextRunGoesStraightToTheTitle) {
    EXPECT_EQ(run(firstRun(0, false)), "scene titel\n");  // Andorra
    EXPECT_EQ(stored("gd000"), 1);
    EXPECT_EQ(stored("gd001"), 0);
    EXPECT_EQ(run(kSecondRun), "scene splash\nscene titel\nconsent 1 0\n");
}

TEST_F(TwoRuns, AgreeingIsKeptForTheNextRun) {
    EXPECT_EQ(run(firstRun(56, true)), "scene titel\n");  // Germany
    EXPECT_EQ(stored("gd000"), 1);
    EXPECT_EQ(stored("gd001"), 1);
    EXPECT_EQ(run(kSecondRun), "scene splash\nscene titel\nconsent 1 1\n");
}

// Czechia is asked, like the rest of the area.
TEST_F(TwoRuns, DecliningAndEndingTheGameAsksAgainNextRun) {
    run("wait 2.1\nchoose CountryList 55\ntap Selectbutton\ntap NoButton\ntap AppYes\n");
    EXPECT_EQ(stored("gd000"), 0);
    EXPECT_EQ(stored("gd001"), 0);
    EXPECT_EQ(run("wait 2.1\nprint scene\nprint consent\n"), "scene gdpr\nconsent 0 0\n");
}

// The load restores the saved image, the settings-like flags included, and a stored 5 reads
// as true. Playing on and ending the app without saving leaves that save as it was.
TEST_F(TwoRuns, LoadFromTheTitleRestoresTheSave) {
    save({{"gd000", 1},
          {flagKey(10), 5},
          {flagKey(147), 1},
          {flagKey(148), 1},
          {flagKey(149), 1},
          {flagKey(255), 1}});
    std::string script =
        "ads fail\nwait 2.1\nprint scene\nset flag 20 1\nwait 9.1\ntap LoadScene\n"
        "wait 2.1\nprint scene\nprint flags\nset flag 30 1\n";
    std::string flags(256, '0');
    for (int i : {10, 147, 148, 149, 255}) flags[i] = '1';
    flags[122] = '1';  // the room's pump switch flips once at every start of the room
    EXPECT_EQ(run(script), "scene titel\nscene room1\nflags " + flags + "\n");
    EXPECT_EQ(stored(flagKey(30)), 0);
    EXPECT_EQ(stored(flagKey(10)), 5);
}

// The quit dialog ends the app without a save: the stored game stays as it was saved.
TEST_F(TwoRuns, QuittingFromTheDialogKeepsTheLastSave) {
    save({{"gd000", 1}, {flagKey(10), 1}});
    run("wait 2.1\nset flag 10 0\nset flag 30 1\nkey back\nframes 1\ntap PushYes\nframes 1\n",
        "--platform android");
    EXPECT_EQ(stored(flagKey(10)), 1);
    EXPECT_EQ(stored(flagKey(30)), 0);
    EXPECT_EQ(stored("gd000"), 1);
}

}  // namespace
