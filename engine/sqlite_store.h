#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/store_sync.h"
#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent store as one SQLite table of (key, value). The writes of a step wait in
// memory and commit() puts them in one transaction, so everything written in one step lands
// whole or not at all; the file is synced on every commit (synchronous=FULL). Writes that
// cannot be saved (the file busy) stay pending for the next commit.
class SqliteStore : public platform::Store {
  public:
    using Logger = std::function<void(const std::string&)>;
    // A file that is not a sound store (not a database, broken pages, a table that does not
    // keep one row per key) is moved aside (reported through `log`) and an empty store takes
    // its place. A file locked by another program is left alone and an empty store in memory
    // serves this run; a read-only file is read and reported. A file that cannot be opened or
    // created for another reason (a full disk, a journal that cannot be made) is left as it
    // is: its saves are read if they can be, and the run's progress is kept in memory.
    // Nothing but plain files is opened: a FIFO, socket or device as the store or its journal
    // is moved aside like a damaged file, never waited on.
    SqliteStore(const std::filesystem::path& file, Logger log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(const std::string& key) override;
    void setInt(const std::string& key, int value) override;
    void commit() override;
    bool saveNow() override;
    platform::SaveState saveState() const override;
    // Every commit that writes is copied on through `sync` (a browser's storage).
    void syncWith(std::unique_ptr<StoreSync> sync) { sync_ = std::move(sync); }
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& setAside() const { return setAside_; }

    // How an attempt to open the file went, and why when it failed.
    enum class Opened { Sound, Busy, Damaged, Unusable };
    struct Opening {
        Opened how;
        std::string why;
    };

  private:
    Opening open(int flags);
    Opening setUp(bool readOnly);
    bool keepAside(const std::string& why);
    bool setAsideOddSideFiles();
    void cannotKeep(const std::string& why);
    void openInMemory();
    void close();
    void exec(const char* sql);
    bool writePending();

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    Logger log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    std::map<std::string, int> pending_;
    bool inTransaction_ = false;  // a read transaction of this step
    bool readOnly_ = false;
    bool inMemory_ = false;
    bool failing_ = false;  // the last commit could not save
    std::unique_ptr<StoreSync> sync_;
};

// A store that keeps values in memory only (tests of components that never persist).
class MemoryStore : public platform::Store {
  public:
    int getInt(const std::string& key) override;
    void setInt(const std::string& key, int value) override;

  private:
    std::map<std::string, int> values_;
};

}  // namespace engine
