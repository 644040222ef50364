#include "engine/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

namespace {
// A name next to `file` that holds nothing yet, so an earlier damaged file is never replaced.
fs::path freeAsideName(const fs::path& file) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::string base = file.string() + ".damaged-" + std::to_string(stamp);
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(candidate, ec); n++)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}
}  // namespace

SqliteStore::SqliteStore(const fs::path& file, Logger log) : file_(file), log_(std::move(log)) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (open()) return;
    close();
    setAside_ = freeAsideName(file_);
    fs::rename(file_, setAside_, ec);
    if (ec) {
        setAside_.clear();
        log_("save store " + file_.string() + " is damaged and could not be moved aside (" +
             ec.message() + "); using an empty store in memory");
        if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !open())
            throw std::runtime_error("cannot open an in-memory store");
        return;
    }
    log_("save store " + file_.string() + " is damaged; kept as " + setAside_.string() +
         " and replaced by an empty store");
    if (!open()) throw std::runtime_error("cannot create the save store " + file_.string());
}

SqliteStore::~SqliteStore() {
    commit();
    close();
}

bool SqliteStore::open() {
    if (!db_ && sqlite3_open(file_.c_str(), &db_) != SQLITE_OK) return false;
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    // A file that is a database but whose pages are broken must not be written over.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        return false;
    bool ok = sqlite3_step(check) == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return false;
    return sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?", -1, &get_,
                              nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)", -1,
                              &put_, nullptr) == SQLITE_OK;
}

void SqliteStore::close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    get_ = put_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = writing_ = false;
}

void SqliteStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        log_("save store: " + text);
    }
}

int SqliteStore::getInt(const std::string& key) {
    // Reads of one step share one read transaction: a lock taken once, not once per key.
    begin("BEGIN");
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int value = 0;
    if (sqlite3_step(get_) == SQLITE_ROW) value = sqlite3_column_int(get_, 0);
    sqlite3_reset(get_);
    return value;
}

void SqliteStore::setInt(const std::string& key, int value) {
    if (!writing_) {
        // A step that read first holds a read transaction; it becomes the write one.
        begin("BEGIN IMMEDIATE");
        writing_ = true;
    }
    sqlite3_reset(put_);
    sqlite3_bind_text(put_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(put_, 2, value);
    if (sqlite3_step(put_) != SQLITE_DONE) log_(std::string("save store: ") + sqlite3_errmsg(db_));
    sqlite3_reset(put_);
}

void SqliteStore::begin(const char* sql) {
    if (inTransaction_) return;
    exec(sql);
    inTransaction_ = true;
}

void SqliteStore::commit() {
    if (!inTransaction_) return;
    inTransaction_ = false;
    writing_ = false;
    exec("COMMIT");
}

int MemoryStore::getInt(const std::string& key) {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void MemoryStore::setInt(const std::string& key, int value) { values_[key] = value; }

}  // namespace engine
