// The store file: whole saves when the process is killed mid-save, and damaged files.
#include "engine/sqlite_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/state/flag_manager.h"
#include "game/state/persistence.h"
#include "tests/engine/scratch.h"
#include "tests/engine/store_file.h"

namespace {

namespace fs = std::filesystem;

// The two sets are opposites: with true the even flags are set (flag 0 on, flag 1 off), with false
// the odd ones. They differ in all 256 places, so a file mixing two saves equals neither.
std::vector<bool> everyOther(bool first) {
    std::vector<bool> flags(256);
    for (int i = 0; i < 256; i++) flags[i] = (i % 2 == 0) == first;
    return flags;
}

// Which of the two sets the file holds: 0 or 1, or -1 when it holds neither whole.
int wholeSetIn(const fs::path& file, const std::vector<std::vector<bool>>& sets) {
    // The number of rows is checked first: a file with fewer than 256 is a partial save, and the
    // lookups below would take a missing row for a flag that is off.
    std::map<std::string, int> rows = scratch::storedRows(file);
    if (rows.size() != 256) return -1;
    for (int s = 0; s < 2; s++) {
        bool same = true;
        for (int i = 0; i < 256 && same; i++) same = (rows[flagKey(i)] != 0) == sets[s][i];
        if (same) return s;
    }
    return -1;
}

// A run of the game that saves one set after the other, as fast as it can, until killed.
// It writes one byte to `ready` once it has its store open.
[[noreturn]] void saveForever(const scratch::Content& content, const fs::path& file, int ready,
                              const std::vector<std::vector<bool>>& sets) {
    // Opened in the child, after the fork, because an SQLite connection must not be carried from
    // one process into another.
    scratch::Engine game(content.dir(),
                         std::make_unique<engine::SqliteStore>(file, [](const std::string&) {}));
    // _exit skips the exit handlers inherited from the test process. The two codes tell a scene
    // that did not load from a pipe that did not take the byte.
    if (!game.engine.loadSceneNow("stores")) _exit(3);
    if (write(ready, "r", 1) != 1) _exit(4);
    for (long n = 0;; n++) {
        // The first pass saves sets[1], as the file starts out with sets[0]; from then on each
        // save changes all 256 flags.
        FlagManager::Instance()->flags = sets[(n + 1) % 2];
        game.engine.dispatch(saveGameFlags);
    }
}

// Fifty times over, a child process saves without pause and is killed at a random moment; the file
// it leaves must open without a report and hold one of the two sets whole. Later rounds go on with
// the file of the round before.
TEST(StoreFile, ProcessKilledWhileSavingLeavesOneWholeSave) {
    scratch::Content content(scratch::Scenes{
        {"stores", R"({"objects": [{"name": "S", "components": [{"kind": "FlagManager"}]}]})"}});
    scratch::TempDir data;
    fs::path file = data.path() / "save.db";
    const std::vector<std::vector<bool>> sets{everyOther(true), everyOther(false)};
    std::map<std::string, int> first;
    for (int i = 0; i < 256; i++) first[flagKey(i)] = sets[0][i];
    // Seeded with a whole set, so a child killed before its first commit still leaves something
    // that wholeSetIn recognises.
    scratch::storeRows(file, first);

    // The fixed seed repeats the same pauses in each run, though where a kill falls in a save
    // still depends on the system's timing.
    std::mt19937 random(20261222);
    std::uniform_int_distribution<int> pause(0, 3000);  // microseconds
    int found[2] = {0, 0};
    for (int round = 0; round < 50; round++) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            saveForever(content, file, pipeEnds[1], sets);
        }
        // With the parent's copy of the writing end closed, a child that dies early makes the read
        // below return 0; otherwise the read would wait for ever.
        close(pipeEnds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeEnds[0], &byte, 1), 1) << "round " << round << ": the saver died";
        close(pipeEnds[0]);
        usleep(pause(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // True for a child ended by the signal, false for one that left through _exit by itself.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        std::vector<std::string> reports;
        {
            // The game's own store opens what the killed run left without finding damage.
            engine::SqliteStore next(file, [&](const std::string& l) { reports.push_back(l); });
        }
        // The message is put together on failure alone, so front() is not called on an empty list.
        ASSERT_TRUE(reports.empty()) << "round " << round << ": " << reports.front();
        int set = wholeSetIn(file, sets);
        ASSERT_NE(set, -1) << "round " << round << ": the store holds a mixed or partial save";
        found[set]++;
    }
    ::testing::Test::RecordProperty("old_or_first_set", found[0]);
    ::testing::Test::RecordProperty("second_set", found[1]);
}

// `bytes` makes the content of the damaged file. The path it gets is a spare place where it can
// build a real store first; it is not the file under test.
struct Damage {
    const char* name;
    std::function<std::string(const fs::path& goodFile)> bytes;
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

std::string garbage(size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(random());
    return out;
}

// A store file as a previous run leaves it, with its inner pages overwritten.
std::string brokenPages(const fs::path& goodFile) {
    std::map<std::string, int> rows;
    for (int i = 0; i < 256; i++) rows[flagKey(i)] = i % 3 == 0;
    scratch::storeRows(goodFile, rows);
    std::string bytes = scratch::readFile(goodFile);
    fs::remove(goodFile);
    // The first 4096 bytes, with SQLite's file header, stay as they were, so the file still looks
    // like a database from its start and the damage lies further in.
    for (size_t i = 4096; i < bytes.size(); i++) bytes[i] = static_cast<char>(0xA5);
    return bytes;
}

// Stores made by open() all report into the same list, so the count of reports covers the whole
// test.
class DamagedStore : public ::testing::TestWithParam<Damage> {
  protected:
    fs::path file() const { return data.path() / "save.db"; }
    std::unique_ptr<engine::SqliteStore> open() {
        return std::make_unique<engine::SqliteStore>(
            file(), [this](const std::string& line) { reports.push_back(line); });
    }
    scratch::TempDir data;
    std::vector<std::string> reports;
};

TEST_P(DamagedStore, IsMovedAsideReportedAndReplacedByAnEmptyStore) {
    std::string damaged = GetParam().bytes(data.path() / "good.db");
    ASSERT_GT(damaged.size(), 0u);
    scratch::writeFile(file(), damaged);
    auto store = open();
    ASSERT_FALSE(store->setAside().empty());
    // Compared byte for byte, as a player's damaged save must not be altered by being moved.
    EXPECT_EQ(scratch::readFile(store->setAside()), damaged) << "the damaged bytes are kept";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(file().string()), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find(store->setAside().string()), std::string::npos) << reports[0];
    EXPECT_EQ(store->getInt("flag000"), 0);
    store->setInt("flag001", 1);
    store->commit();
    // Closes the store before the file is read by another connection and opened a second time.
    store.reset();
    // The row written above is the sole one, which shows that nothing of the damaged file was
    // taken over.
    EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag001", 1}}));
    EXPECT_EQ(open()->setAside(), fs::path()) << "the new file is sound";
}

INSTANTIATE_TEST_SUITE_P(
    Store, DamagedStore,
    ::testing::Values(Damage{"Text", [](const fs::path&) { return std::string(5000, 'x'); }},
                      Damage{"RandomBytes", [](const fs::path&) { return garbage(8192, 7); }},
                      Damage{"DatabaseHeaderThenGarbage",
                             [](const fs::path&) {
                                 // The length of 16 takes in the literal's closing zero byte,
                                 // which belongs to SQLite's header text. With 8176 bytes of
                                 // garbage the file is 8192 bytes long.
                                 return std::string("SQLite format 3", 16) + garbage(8176, 9);
                             }},
                      Damage{"BrokenInnerPages", brokenPages}),
    [](const auto& info) { return std::string(info.param.name); });

// The second file set aside must get a name of its own, or it would replace the first. Each store
// is closed at the end of its pass, before the next damaged file is written.
TEST(StoreFile, DamagedTwiceKeepsBothDamagedFiles) {
    scratch::TempDir data;
    fs::path file = data.path() / "save.db";
    std::vector<fs::path> aside;
    for (char fill : {'a', 'b'}) {
        scratch::writeFile(file, std::string(5000, fill));
        engine::SqliteStore store(file, [](const std::string&) {});
        aside.push_back(store.setAside());
    }
    ASSERT_NE(aside[0], aside[1]);
    EXPECT_EQ(scratch::readFile(aside[0]), std::string(5000, 'a'));
    EXPECT_EQ(scratch::readFile(aside[1]), std::string(5000, 'b'));
}

TEST(StoreFile, FolderInThePlaceOfTheFileIsMovedAside) {
    scratch::TempDir data;
    fs::path file = data.path() / "save.db";
    // Writing a file below save.db makes save.db itself a folder.
    scratch::writeFile(file / "inside", "kept");
    std::vector<std::string> reports;
    engine::SqliteStore store(file, [&](const std::string& line) { reports.push_back(line); });
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(scratch::readFile(store.setAside() / "inside"), "kept");
    store.setInt("flag004", 1);
    store.commit();
    EXPECT_EQ(scratch::storedRows(file), (std::map<std::string, int>{{"flag004", 1}}));
}

// The game goes on for this run, with nothing to keep its saves.
TEST(StoreFile, PlaceThatCannotHoldAFileGivesAStoreInMemory) {
    // The parent of the store's path is a plain file, so no file can be created there and nothing
    // can be moved out of the way.
    scratch::TempDir data;
    scratch::writeFile(data.path() / "plain", "a file, not a folder");
    std::vector<std::string> reports;
    engine::SqliteStore store(data.path() / "plain" / "save.db",
                              [&](const std::string& line) { reports.push_back(line); });
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("using an empty store in memory"), std::string::npos) << reports[0];
    store.setInt("flag005", 1);
    store.commit();
    EXPECT_EQ(store.getInt("flag005"), 1);
    EXPECT_EQ(scratch::readFile(data.path() / "plain"), "a file, not a folder");
}

TEST(StoreFile, WritesOfOneStepLandTogetherAtCommit) {
    scratch::TempDir data;
    fs::path file = data.path() / "save.db";
    std::vector<std::string> reports;
    engine::SqliteStore store(file, [&](const std::string& line) { reports.push_back(line); });
    EXPECT_EQ(store.getInt("flag000"), 0) << "a step that reads before it writes";
    store.setInt("flag000", 1);
    store.setInt("flag001", 1);
    EXPECT_EQ(store.getInt("flag001"), 1) << "the writer reads its own writes";
    // storedRows reads through a second connection, which sees committed rows only, while getInt
    // above goes through the store that wrote them.
    EXPECT_TRUE(scratch::storedRows(file).empty()) << "nothing is visible before the commit";
    store.commit();
    EXPECT_EQ(scratch::storedRows(file),
              (std::map<std::string, int>{{"flag000", 1}, {"flag001", 1}}));
    EXPECT_EQ(store.getInt("never"), 0);
    // A commit after a mere read, with nothing written since the last one, must pass without a
    // report.
    store.commit();
    EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
