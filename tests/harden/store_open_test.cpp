// Opening the save store when it cannot be made, when its file is something else, and when
// its table is not the one the game writes: the game always starts, a sound file is never
// moved aside, and anything else that is not empty is kept.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include "engine/sqlite_store.h"
#include "tests/engine/scratch.h"
#include "tests/engine/store_file.h"

namespace {

namespace fs = std::filesystem;

class StoreOpening : public ::testing::Test {
  protected:
    fs::path file() const { return data.path() / "save.db"; }
    std::unique_ptr<engine::SqliteStore> open() {
        return std::make_unique<engine::SqliteStore>(
            file(), [this](const std::string& line) { reports.push_back(line); });
    }
    std::vector<fs::path> damagedFiles() const {
        std::vector<fs::path> out;
        for (auto& entry : fs::directory_iterator(data.path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                out.push_back(entry.path());
        return out;
    }
    std::string allReports() const {
        std::string all;
        for (auto& r : reports) all += r + "\n";
        return all;
    }
    // Runs `sql` on a database file of the test's own, as another program would leave it.
    void makeDatabase(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        int result = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        std::string why = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(result, SQLITE_OK) << why;
    }
    scratch::TempDir data;
    std::vector<std::string> reports;
};

// The game's state of one run on a store that cannot keep anything: it starts, says so once,
// and what it writes reads back for the rest of the run.
void expectProgressInMemory(engine::SqliteStore& store, const std::vector<std::string>& reports) {
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("progress cannot be kept"), std::string::npos) << reports[0];
    store.setInt("flag010", 1);
    EXPECT_FALSE(store.saveNow()) << "a save that is not kept is not reported as saved";
    EXPECT_EQ(store.getInt("flag010"), 1);
    store.commit();
    EXPECT_EQ(store.getInt("flag010"), 1);
    EXPECT_EQ(reports.size(), 1u) << "said once, not at every save";
}

TEST_F(StoreOpening, JournalThatCannotBeMadeOnFirstLaunchKeepsProgressInMemory) {
    fs::create_directories(data.path() / "save.db-journal");
    for (int launch = 0; launch < 2; launch++) {
        reports.clear();
        auto store = open();
        expectProgressInMemory(*store, reports);
        EXPECT_TRUE(store->setAside().empty()) << reports[0];
    }
    EXPECT_TRUE(damagedFiles().empty()) << "no launch leaves a damaged file behind";
}

TEST_F(StoreOpening, GoodStoreWhoseJournalCannotBeMadeIsNeverTakenForDamaged) {
    scratch::storeRows(file(), {{"flag001", 1}, {"flag002", 0}});
    std::string bytes = scratch::readFile(file());
    fs::create_directories(data.path() / "save.db-journal");
    {
        auto store = open();
        EXPECT_TRUE(store->setAside().empty()) << allReports();
        store->setInt("flag002", 1);
        EXPECT_FALSE(store->saveNow()) << allReports();
        EXPECT_EQ(store->getInt("flag002"), 1) << "the run goes on with what it wrote";
    }
    EXPECT_TRUE(damagedFiles().empty()) << allReports();
    EXPECT_EQ(scratch::readFile(file()), bytes);
    EXPECT_FALSE(reports.empty());
    fs::remove(data.path() / "save.db-journal");
    EXPECT_EQ(scratch::storedRows(file()),
              (std::map<std::string, int>{{"flag001", 1}, {"flag002", 0}}));
}

// No space for even one page: the process may not grow any file, as on a full disk.
class NoRoomForFiles {
  public:
    NoRoomForFiles() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoRoomForFiles() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    sighandler_t previous_;
};

TEST_F(StoreOpening, FullDiskOnFirstLaunchKeepsProgressInMemoryAndLeavesNothingDamaged) {
    for (int launch = 0; launch < 2; launch++) {
        reports.clear();
        NoRoomForFiles full;
        auto store = open();
        expectProgressInMemory(*store, reports);
    }
    EXPECT_TRUE(damagedFiles().empty());
    auto store = open();
    EXPECT_TRUE(reports.size() == 1u) << "room again: the store opens without a word\n"
                                      << allReports();
    store->setInt("flag003", 1);
    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag003", 1}}));
}

// Non-empty files that SQLite would take for an empty database and write over.
TEST_F(StoreOpening, SmallFileThatIsNotAStoreIsKeptAside) {
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one byte", "x"},
        {"one zero byte", std::string(1, '\0')},
        {"a short text", "saved: flag001=1\n"},
        {"a header and nothing else", std::string("SQLite format 3", 16)},
        {"a first page cut short",
         std::string("SQLite format 3", 16) + std::string("\x10\x00", 2) + std::string(200, '\0')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        scratch::writeFile(file(), c.bytes);
        auto store = open();
        ASSERT_FALSE(store->setAside().empty()) << allReports();
        EXPECT_EQ(scratch::readFile(store->setAside()), c.bytes);
        ASSERT_EQ(reports.size(), 1u) << allReports();
        EXPECT_NE(reports[0].find("is damaged; kept as"), std::string::npos) << reports[0];
        store->setInt("flag001", 1);
        EXPECT_TRUE(store->saveNow());
        store.reset();
        EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag001", 1}}));
        fs::remove(file());
    }
}

TEST_F(StoreOpening, EmptyFileIsAnEmptyStore) {
    scratch::writeFile(file(), "");
    auto store = open();
    EXPECT_TRUE(store->setAside().empty());
    EXPECT_TRUE(reports.empty()) << allReports();
    store->setInt("flag001", 1);
    EXPECT_TRUE(store->saveNow());
}

struct Schema {
    const char* name;
    const char* sql;  // makes the table and puts flag001 = 1 in it
};

// Tables that do not keep one row per key take a second row at every save, and the save
// read back is the first: such a file is kept aside, and the new store is sound.
class WrongSchema : public StoreOpening, public ::testing::WithParamInterface<Schema> {};

TEST_P(WrongSchema, IsKeptAsideReportedAndReplaced) {
    makeDatabase(GetParam().sql);
    std::string bytes = scratch::readFile(file());
    auto store = open();
    ASSERT_FALSE(store->setAside().empty()) << allReports();
    EXPECT_EQ(scratch::readFile(store->setAside()), bytes);
    ASSERT_EQ(reports.size(), 1u) << allReports();
    EXPECT_NE(reports[0].find("is damaged; kept as"), std::string::npos) << reports[0];
    for (int save = 0; save < 2; save++) {
        store->setInt("flag001", save);
        EXPECT_TRUE(store->saveNow());
    }
    store.reset();
    EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag001", 1}}));
    reports.clear();
    EXPECT_EQ(open()->getInt("flag001"), 1);
    EXPECT_TRUE(reports.empty()) << allReports();
}

INSTANTIATE_TEST_SUITE_P(
    Store, WrongSchema,
    ::testing::Values(
        Schema{"NoKey",
               "CREATE TABLE store (key TEXT, value INTEGER);"
               "INSERT INTO store VALUES ('flag001', 1);"},
        Schema{"KeyOverBothColumns",
               "CREATE TABLE store (key TEXT, value INTEGER, PRIMARY KEY (key, value));"
               "INSERT INTO store VALUES ('flag001', 1);"},
        Schema{"UniqueValueNotKey",
               "CREATE TABLE store (key TEXT, value INTEGER UNIQUE);"
               "INSERT INTO store VALUES ('flag001', 1);"},
        Schema{"PartialUniqueIndex",
               "CREATE TABLE store (key TEXT, value INTEGER);"
               "CREATE UNIQUE INDEX one ON store (key) WHERE value > 5;"
               "INSERT INTO store VALUES ('flag001', 1);"},
        Schema{"ExtraColumn",
               "CREATE TABLE store (key TEXT PRIMARY KEY, value INTEGER, at TEXT NOT NULL);"
               "INSERT INTO store VALUES ('flag001', 1, 'now');"},
        Schema{"ColumnMissing", "CREATE TABLE store (key TEXT PRIMARY KEY);"},
        Schema{"ViewInPlaceOfTable",
               "CREATE TABLE rows (key TEXT, value INTEGER);"
               "CREATE VIEW store AS SELECT key, value FROM rows;"}),
    [](const auto& info) { return std::string(info.param.name); });

// Other ways of keeping one row per key are as good as the game's own.
class RightSchema : public StoreOpening, public ::testing::WithParamInterface<Schema> {};

TEST_P(RightSchema, IsReadAndWrittenInPlace) {
    makeDatabase(GetParam().sql);
    auto store = open();
    EXPECT_TRUE(store->setAside().empty()) << allReports();
    EXPECT_TRUE(reports.empty()) << allReports();
    EXPECT_EQ(store->getInt("flag001"), 1);
    store->setInt("flag001", 0);
    store->setInt("flag002", 1);
    EXPECT_TRUE(store->saveNow());
    store.reset();
    EXPECT_EQ(scratch::storedRows(file()),
              (std::map<std::string, int>{{"flag001", 0}, {"flag002", 1}}));
}

INSTANTIATE_TEST_SUITE_P(
    Store, RightSchema,
    ::testing::Values(Schema{"TheGamesOwn",
                             "CREATE TABLE store (key TEXT PRIMARY KEY, value INTEGER NOT NULL);"
                             "INSERT INTO store VALUES ('flag001', 1);"},
                      Schema{"UniqueKey",
                             "CREATE TABLE store (key TEXT UNIQUE, value INTEGER);"
                             "INSERT INTO store VALUES ('flag001', 1);"},
                      Schema{"UniqueIndexOnKey",
                             "CREATE TABLE store (key TEXT, value INTEGER);"
                             "CREATE UNIQUE INDEX one_row_per_key ON store (key);"
                             "INSERT INTO store VALUES ('flag001', 1);"},
                      Schema{
                          "WithoutRowid",
                          "CREATE TABLE store (key TEXT PRIMARY KEY, value INTEGER) WITHOUT ROWID;"
                          "INSERT INTO store VALUES ('flag001', 1);"}),
    [](const auto& info) { return std::string(info.param.name); });

// Found by fuzzing: one byte of a key changed in the table or its index leaves every page
// sound, but the index no longer finds the rows, and saves would go to second rows.
TEST_F(StoreOpening, KeyIndexThatDisagreesWithTheTableIsDamage) {
    const std::map<std::string, int> rows{{"flag000", 0}, {"flag001", 1}, {"flag002", 0}};
    scratch::storeRows(file(), rows);
    std::string good = scratch::readFile(file());
    std::vector<size_t> copies;
    for (size_t at = good.find("flag002"); at != std::string::npos;
         at = good.find("flag002", at + 1))
        copies.push_back(at);
    ASSERT_EQ(copies.size(), 2u) << "one in the table, one in its index";
    for (size_t at : copies) {
        SCOPED_TRACE(at);
        reports.clear();
        std::string bad = good;
        bad[at + 6] = '1';  // flag002 reads flag001 there
        scratch::writeFile(file(), bad);
        auto store = open();
        ASSERT_FALSE(store->setAside().empty()) << allReports();
        EXPECT_EQ(scratch::readFile(store->setAside()), bad);
        store->setInt("flag001", 0);
        EXPECT_TRUE(store->saveNow());
        store.reset();
        EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag001", 0}}));
        fs::remove(file());
    }
}

// Found by fuzzing: a database with no table yet and a page lost from its free list. The
// table must not be made in it before it is found damaged: it is kept as it was.
TEST_F(StoreOpening, DamagedFileIsKeptAsItWasBeforeAnythingIsWritten) {
    makeDatabase("CREATE TABLE x (a); DROP TABLE x;");
    std::string bytes = scratch::readFile(file());
    ASSERT_EQ(bytes.size(), 8192u) << "a first page and a free one";
    for (int at : {32, 33, 34, 35, 36, 37, 38, 39}) bytes[at] = 0;  // the free list forgotten
    scratch::writeFile(file(), bytes);
    auto store = open();
    ASSERT_FALSE(store->setAside().empty()) << allReports();
    EXPECT_EQ(scratch::readFile(store->setAside()), bytes);
}

TEST_F(StoreOpening, SaveNowSaysWhetherTheWritesAreKept) {
    auto store = open();
    store->setInt("flag001", 1);
    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag001", 1}}));
    // Another program holds the file: the write waits, and the save is not reported as done.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE store SET value = value;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    store->setInt("flag001", 0);
    EXPECT_FALSE(store->saveNow());
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store->saveNow());
    EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag001", 0}}));
}

}  // namespace
