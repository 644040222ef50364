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
    int result = open();
    if (result == SQLITE_OK) {
        readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
        if (readOnly_)
            log_("save store " + file_.string() +
                 " is read-only; the game goes on but this run's progress is not saved");
        return;
    }
    close();
    // A file another program holds locked is sound: it is left alone, never moved aside.
    if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
        log_("save store " + file_.string() +
             " is locked by another program; left as it is, using an empty store in memory");
        openInMemory();
        return;
    }
    setAside_ = freeAsideName(file_);
    fs::rename(file_, setAside_, ec);
    if (ec) {
        setAside_.clear();
        log_("save store " + file_.string() + " is damaged and could not be moved aside (" +
             ec.message() + "); using an empty store in memory");
        openInMemory();
        return;
    }
    log_("save store " + file_.string() + " is damaged; kept as " + setAside_.string() +
         " and replaced by an empty store");
    if (open() != SQLITE_OK) throw std::runtime_error("cannot create the save store " + file_.string());
}

void SqliteStore::openInMemory() {
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || open() != SQLITE_OK)
        throw std::runtime_error("cannot open an in-memory store");
}

SqliteStore::~SqliteStore() {
    commit();
    if (!pending_.empty() && !readOnly_)
        log_("save store " + file_.string() + ": " + std::to_string(pending_.size()) +
             " changes could not be saved before the game closed");
    close();
}

int SqliteStore::open() {
    if (!db_) {
        if (sqlite3_open(file_.c_str(), &db_) != SQLITE_OK) return SQLITE_CANTOPEN;
        // Rides out another program's short commit instead of taking the file for broken.
        sqlite3_busy_timeout(db_, 250);
    }
    const char* setup =
        "PRAGMA synchronous=FULL;"
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value INTEGER NOT NULL);";
    if (int result = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr); result != SQLITE_OK)
        return result;
    // A file that is a database but whose pages are broken must not be written over.
    sqlite3_stmt* check = nullptr;
    if (int result = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
        result != SQLITE_OK)
        return result;
    int step = sqlite3_step(check);
    bool ok = step == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (step == SQLITE_BUSY || step == SQLITE_LOCKED) return step;
    if (!ok) return SQLITE_CORRUPT;
    if (int result = sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?", -1, &get_,
                                        nullptr);
        result != SQLITE_OK)
        return result;
    if (int result = sqlite3_prepare_v2(
            db_, "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)", -1, &put_, nullptr);
        result != SQLITE_OK)
        return result;
    sqlite3_busy_timeout(db_, 0);  // from now on a busy commit is tried again at the next step
    return SQLITE_OK;
}

void SqliteStore::close() {
    sqlite3_finalize(get_);
    sqlite3_finalize(put_);
    get_ = put_ = nullptr;
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

void SqliteStore::exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "unknown error";
        sqlite3_free(message);
        log_("save store " + file_.string() + ": " + text);
    }
}

int SqliteStore::getInt(const std::string& key) {
    if (auto it = pending_.find(key); it != pending_.end()) return it->second;
    // Reads of one step share one read transaction: a lock taken once, not once per key.
    if (!inTransaction_) {
        exec("BEGIN");
        inTransaction_ = true;
    }
    sqlite3_reset(get_);
    sqlite3_bind_text(get_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int value = 0;
    int step = sqlite3_step(get_);
    if (step == SQLITE_ROW) value = sqlite3_column_int(get_, 0);
    else if (step != SQLITE_DONE)
        log_("save store " + file_.string() + ": cannot read " + key + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(get_);
    return value;
}

// Writes wait in memory for the commit, which puts them in one transaction: they land
// together, and if the file is busy they stay pending for the next commit.
void SqliteStore::setInt(const std::string& key, int value) { pending_[key] = value; }

bool SqliteStore::writePending() {
    for (auto& [key, value] : pending_) {
        sqlite3_reset(put_);
        sqlite3_bind_text(put_, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(put_, 2, value);
        bool done = sqlite3_step(put_) == SQLITE_DONE;
        sqlite3_reset(put_);
        if (!done) return false;
    }
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteStore::commit() {
    if (pending_.empty() || readOnly_) {
        if (inTransaction_) exec("COMMIT");
        inTransaction_ = false;
        return;
    }
    // A step that read first holds a read transaction; it becomes the write one.
    bool begun = inTransaction_ ||
                 sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    inTransaction_ = false;
    if (begun && writePending()) {
        pending_.clear();
        if (failing_) log_("save store " + file_.string() + ": saving again");
        failing_ = false;
        if (sync_) sync_->committed();
        return;
    }
    std::string why = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!failing_)
        log_("save store " + file_.string() + ": cannot save now (" + why +
             "); the changes are kept and saved at the next chance");
    failing_ = true;
}

platform::SaveState SqliteStore::commitNow() {
    commit();
    return saveState();
}

platform::SaveState SqliteStore::saveState() const {
    if (failing_) return platform::SaveState::Failed;
    return sync_ ? sync_->state() : platform::SaveState::Saved;
}

int MemoryStore::getInt(const std::string& key) {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void MemoryStore::setInt(const std::string& key, int value) { values_[key] = value; }

}  // namespace engine
