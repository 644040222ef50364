// The save store when its file is cut short, locked by another program or read-only: each is
// reported, the game goes on, and nothing saved before is lost or written over.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/sqlite_store.h"
#include "tests/engine/scratch.h"
#include "tests/engine/store_file.h"

namespace {

namespace fs = std::filesystem;

const std::map<std::string, int> kSaved = [] {
    std::map<std::string, int> rows;
    for (int i = 0; i < 300; i++) rows["flag" + std::to_string(i)] = i % 2;
    return rows;
}();

class StoreTrouble : public ::testing::Test {
  protected:
    fs::path file() const { return data.path() / "save.db"; }
    std::unique_ptr<engine::SqliteStore> open() {
        return std::make_unique<engine::SqliteStore>(
            file(), [this](const std::string& line) { reports.push_back(line); });
    }
    std::string allReports() const {
        std::string all;
        for (auto& r : reports) all += r + "\n";
        return all;
    }
    scratch::TempDir data;
    std::vector<std::string> reports;
};

TEST_F(StoreTrouble, FileCutShortInsideAPageIsKeptAsideAndReported) {
    scratch::storeRows(file(), kSaved);
    std::string whole = scratch::readFile(file());
    ASSERT_GT(whole.size(), 3 * 4096u);
    std::string cut = whole.substr(0, 2 * 4096 + 1500);
    scratch::writeFile(file(), cut);
    auto store = open();
    ASSERT_FALSE(store->setAside().empty()) << allReports();
    EXPECT_EQ(scratch::readFile(store->setAside()), cut);
    ASSERT_EQ(reports.size(), 1u) << allReports();
    EXPECT_NE(reports[0].find("is damaged; kept as"), std::string::npos) << reports[0];
    store->setInt("flag1", 1);
    store->commit();
    EXPECT_EQ(scratch::storedRows(file()), (std::map<std::string, int>{{"flag1", 1}}));
}

// Another program's connection that holds the whole file until released.
class OtherConnection {
  public:
    explicit OtherConnection(const fs::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open");
    }
    ~OtherConnection() { sqlite3_close(db_); }
    void lock() { exec("BEGIN EXCLUSIVE; UPDATE store SET value = value;"); }
    void release() { exec("COMMIT"); }

  private:
    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db_));
    }
    sqlite3* db_ = nullptr;
};

TEST_F(StoreTrouble, FileLockedWhenTheGameStartsIsLeftAloneAndTheGameGoesOn) {
    scratch::storeRows(file(), kSaved);
    OtherConnection other(file());
    other.lock();
    auto store = open();
    EXPECT_TRUE(store->setAside().empty()) << "a locked file is not a damaged one";
    ASSERT_EQ(reports.size(), 1u) << allReports();
    EXPECT_NE(reports[0].find("is locked by another program"), std::string::npos) << reports[0];
    store->setInt("flag0", 5);
    store->commit();
    EXPECT_EQ(store->getInt("flag0"), 5) << "the run goes on with a store in memory";
    other.release();
    store.reset();
    EXPECT_EQ(scratch::storedRows(file()), kSaved) << "the saves in the file are untouched";
}

TEST_F(StoreTrouble, WritesRefusedByALockAreSavedOnceTheLockGoes) {
    scratch::storeRows(file(), kSaved);
    auto store = open();
    OtherConnection other(file());
    other.lock();
    store->setInt("flag0", 7);
    store->commit();
    EXPECT_EQ(store->getInt("flag0"), 7) << "the game reads what it wrote";
    store->commit();
    store->setInt("flag1", 8);
    store->commit();
    ASSERT_EQ(reports.size(), 1u) << "reported once, not at every step:\n" << allReports();
    EXPECT_NE(reports[0].find("cannot save now"), std::string::npos) << reports[0];
    other.release();
    store->commit();
    auto expected = kSaved;
    expected["flag0"] = 7;
    expected["flag1"] = 8;
    EXPECT_EQ(scratch::storedRows(file()), expected);
    EXPECT_EQ(reports.size(), 2u) << allReports();
}

// Makes a file read-only even for root, who ignores the mode bits: the immutable attribute.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const fs::path& file) : file_(file) {
        chmod(file.c_str(), 0444);
        if (geteuid() == 0) setImmutable(true);
    }
    ~ReadOnlyFile() {
        if (immutable_) setImmutable(false);
        chmod(file_.c_str(), 0644);
    }
    bool holds() const { return access(file_.c_str(), W_OK) != 0 || immutable_; }

  private:
    void setImmutable(bool on) {
        int fd = ::open(file_.c_str(), O_RDONLY);
        if (fd < 0) return;
        int flags = 0;
        if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
        }
        close(fd);
    }
    fs::path file_;
    bool immutable_ = false;
};

TEST_F(StoreTrouble, ReadOnlyFileIsReadReportedOnceAndNeverWrittenOver) {
    scratch::storeRows(file(), kSaved);
    std::string bytes = scratch::readFile(file());
    ReadOnlyFile readOnly(file());
    if (!readOnly.holds()) GTEST_SKIP() << "this file system cannot make a file read-only";
    auto store = open();
    EXPECT_TRUE(store->setAside().empty());
    EXPECT_EQ(store->getInt("flag1"), 1) << "the saves are read";
    store->setInt("flag1", 0);
    store->commit();
    EXPECT_EQ(store->getInt("flag1"), 0) << "the run goes on with what it wrote";
    store->commit();
    store.reset();
    ASSERT_EQ(reports.size(), 1u) << allReports();
    EXPECT_NE(reports[0].find("is read-only"), std::string::npos) << reports[0];
    EXPECT_EQ(scratch::readFile(file()), bytes);
}

}  // namespace
