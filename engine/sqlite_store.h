#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The persistent store as one SQLite table of (key, value). The first read or write of a step
// opens a transaction that commit() closes, so everything written in one step lands whole or
// not at all; the file is synced on every commit (synchronous=FULL).
class SqliteStore : public platform::Store {
public:
    using Logger = std::function<void(const std::string&)>;
    // A file that cannot be opened as a database is moved aside (reported through `log`)
    // and an empty store takes its place.
    SqliteStore(const std::filesystem::path& file, Logger log);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int getInt(const std::string& key) override;
    void setInt(const std::string& key, int value) override;
    void commit();
    const std::filesystem::path& file() const { return file_; }
    // Where a damaged file was moved, if one was.
    const std::filesystem::path& setAside() const { return setAside_; }

private:
    bool open();
    void close();
    void exec(const char* sql);
    void begin(const char* sql);

    std::filesystem::path file_;
    std::filesystem::path setAside_;
    Logger log_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* put_ = nullptr;
    bool inTransaction_ = false;
    bool writing_ = false;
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
