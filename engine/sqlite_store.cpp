#include "engine/sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {
// A name next to `file` that holds nothing yet, so an earlier damaged file is never replaced.
fs::path freeAsideName(const fs::path& file) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    std::string base = file.string() + ".damaged-" + std::to_string(stamp);
    fs::path candidate = base;
    std::error_code ec;
    for (int n = 1; fs::exists(candidate, ec); n++) candidate = base + "-" + std::to_string(n);
    return candidate;
}

SqliteStore::Opening classify(int result, std::string why) {
    switch (result & 0xff) {
        case SQLITE_OK:
            return {SqliteStore::Opened::Sound, ""};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {SqliteStore::Opened::Busy, std::move(why)};
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return {SqliteStore::Opened::Damaged, std::move(why)};
        // A full disk, a journal that cannot be made, no permission: the file may be sound.
        default:
            return {SqliteStore::Opened::Unusable, std::move(why)};
    }
}

// What stands at a path that is not a plain file. Opening a FIFO blocks until another program
// writes to it, and a device or socket is never a store, so none of them is opened at all.
std::string notAFile(const fs::file_status& status) {
    switch (status.type()) {
        case fs::file_type::directory:
            return "a folder stands in its place";
        case fs::file_type::fifo:
            return "a FIFO stands in its place";
        case fs::file_type::socket:
            return "a socket stands in its place";
        case fs::file_type::block:
        case fs::file_type::character:
            return "a device stands in its place";
        default:
            return "it is not a plain file";
    }
}

constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr size_t kHeaderBytes = 100;

// SQLite itself takes a file shorter than its first page for an empty database and writes
// over it, so anything that is not plainly a database of whole pages is caught here first.
SqliteStore::Opening inspectFile(const fs::path& file) {
    using O = SqliteStore::Opened;
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (!fs::exists(status)) return {O::Sound, ""};
    if (!fs::is_regular_file(status)) return {O::Damaged, notAFile(status)};
    auto size = fs::file_size(file, ec);
    if (ec) return {O::Unusable, ec.message()};
    if (size == 0) return {O::Sound, ""};
    std::ifstream in(file, std::ios::binary);
    char header[kHeaderBytes] = {};
    in.read(header, kHeaderBytes);
    if (!in && !in.eof()) return {O::Unusable, "cannot be read"};
    if (size < kHeaderBytes ||
        std::string(header, sizeof kHeader) != std::string(kHeader, sizeof kHeader))
        return {O::Damaged, "not a save store"};
    unsigned page =
        (static_cast<unsigned char>(header[16]) << 8) | static_cast<unsigned char>(header[17]);
    if (page == 1) page = 65536;
    if (page < 512 || (page & (page - 1)) != 0) return {O::Damaged, "its header is broken"};
    if (size < page) return {O::Damaged, "cut short inside its first page"};
    return {O::Sound, ""};
}

// Column names of the store table, and whether `key` holds each key once. A table made by
// hand or by another program without that key takes a second row per save, and reads
// return the first.
std::string schemaProblem(sqlite3* db) {
    sqlite3_stmt* s = nullptr;
    std::vector<std::string> columns;
    bool keyIsPrimary = false;
    int primaryColumns = 0;
    sqlite3_prepare_v2(db, "PRAGMA table_info(store)", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        int pk = sqlite3_column_int(s, 5);
        columns.push_back(name);
        if (pk > 0) primaryColumns++;
        if (pk > 0 && name == "key") keyIsPrimary = true;
    }
    sqlite3_finalize(s);
    if (columns.empty()) return "it has no store table";
    if (columns != std::vector<std::string>{"key", "value"})
        return "its store table does not have exactly the columns key and value";
    if (keyIsPrimary && primaryColumns == 1) return "";
    std::vector<std::string> uniqueIndexes;
    sqlite3_prepare_v2(db, "PRAGMA index_list(store)", -1, &s, nullptr);
    while (s && sqlite3_step(s) == SQLITE_ROW)
        if (sqlite3_column_int(s, 2) == 1 && sqlite3_column_int(s, 4) == 0)
            uniqueIndexes.push_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
    sqlite3_finalize(s);
    for (const std::string& index : uniqueIndexes) {
        std::vector<std::string> indexed;
        sqlite3_prepare_v2(db, "SELECT name FROM pragma_index_info(?)", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, index.c_str(), -1, SQLITE_TRANSIENT);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            auto* name = sqlite3_column_text(s, 0);
            indexed.push_back(name ? reinterpret_cast<const char*>(name) : "");
        }
        sqlite3_finalize(s);
        if (indexed == std::vector<std::string>{"key"}) return "";
    }
    return "its store table does not keep one row per key";
}
}  // namespace

SqliteStore::SqliteStore(const fs::path& file, Logger log) : file_(file), log_(std::move(log)) {
    std::error_code ec;
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    if (!setAsideOddSideFiles()) return;
    Opening opening = inspectFile(file_);
    if (opening.how == Opened::Sound) opening = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (opening.how == Opened::Damaged) {
        close();
        if (!keepAside(opening.why)) return;
        opening = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    }
    switch (opening.how) {
        case Opened::Sound:
            readOnly_ = sqlite3_db_readonly(db_, "main") == 1;
            if (readOnly_)
                log_("save store " + file_.string() +
                     " is read-only; the game goes on but this run's progress is not saved");
            return;
        // A file another program holds locked is sound: it is left alone, never moved aside.
        case Opened::Busy:
            close();
            log_("save store " + file_.string() +
                 " is locked by another program; left as it is, using an empty store in memory");
            openInMemory();
            return;
        case Opened::Damaged:
        case Opened::Unusable:
            cannotKeep(opening.why);
            return;
    }
}

// The file is left as it is: what it holds is read if it can be, and this run's progress
// lives in memory.
void SqliteStore::cannotKeep(const std::string& why) {
    close();
    if (open(SQLITE_OPEN_READONLY).how == Opened::Sound) {
        readOnly_ = true;
        log_("save store " + file_.string() + " cannot be written (" + why +
             "); its saves are read, but this run's progress cannot be kept");
        return;
    }
    close();
    log_("save store " + file_.string() + " cannot be opened (" + why +
         "); this run's progress cannot be kept: using an empty store in memory");
    openInMemory();
}

namespace {
// What SQLite would wait on when it opens it: a FIFO, or a socket or device it cannot use.
bool blocksAnOpen(const fs::file_status& status) {
    auto type = status.type();
    return type == fs::file_type::fifo || type == fs::file_type::socket ||
           type == fs::file_type::block || type == fs::file_type::character;
}
}  // namespace

// SQLite opens the journal (and a WAL file) beside the store whenever it is there. A hot
// journal is always a plain file, so a FIFO, socket or device by that name is no part of the
// store and is set aside before SQLite can block on it. (A folder there only makes the journal
// impossible to write, which SQLite reports.) One that cannot be moved leaves the store
// unopened: the run keeps its progress in memory.
bool SqliteStore::setAsideOddSideFiles() {
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        fs::path side = file_.string() + suffix;
        std::error_code ec;
        fs::file_status status = fs::status(side, ec);
        if (!blocksAnOpen(status)) continue;
        std::string why = notAFile(status);
        fs::path aside = freeAsideName(side);
        fs::rename(side, aside, ec);
        if (ec) {
            log_("save store " + file_.string() + ": beside it " + side.string() +
                 " is no journal (" + why + ") and could not be moved aside (" + ec.message() +
                 "); this run's progress cannot be kept: using an empty store in memory");
            openInMemory();
            return false;
        }
        log_("save store " + file_.string() + ": beside it " + side.string() + " is no journal (" +
             why + "); kept as " + aside.string());
    }
    return true;
}

bool SqliteStore::keepAside(const std::string& why) {
    setAside_ = freeAsideName(file_);
    std::error_code ec;
    fs::rename(file_, setAside_, ec);
    if (ec) {
        setAside_.clear();
        log_("save store " + file_.string() + " is damaged (" + why +
             ") and could not be moved aside (" + ec.message() +
             "); using an empty store in memory");
        openInMemory();
        return false;
    }
    log_("save store " + file_.string() + " is damaged; kept as " + setAside_.string() +
         " and replaced by an empty store (" + why + ")");
    return true;
}

void SqliteStore::openInMemory() {
    close();
    inMemory_ = true;
    if (sqlite3_open(":memory:", &db_) == SQLITE_OK && setUp(false).how == Opened::Sound) return;
    close();  // a constructor that throws runs no destructor to close it
    throw std::runtime_error("cannot open an in-memory store");
}

SqliteStore::~SqliteStore() {
    commit();
    if (!pending_.empty() && !readOnly_)
        log_("save store " + file_.string() + ": " + std::to_string(pending_.size()) +
             " changes could not be saved before the game closed");
    close();
}

SqliteStore::Opening SqliteStore::open(int flags) {
    if (int result = sqlite3_open_v2(file_.c_str(), &db_, flags, nullptr); result != SQLITE_OK)
        return classify(result, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result));
    // Rides out another program's short commit instead of taking the file for broken.
    sqlite3_busy_timeout(db_, 250);
    return setUp((flags & SQLITE_OPEN_READONLY) != 0);
}

SqliteStore::Opening SqliteStore::setUp(bool readOnly) {
    auto failed = [this](int result) { return classify(result, sqlite3_errmsg(db_)); };
    if (int result = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        result != SQLITE_OK)
        return failed(result);
    // A file that is a database but whose pages are broken must not be written over, so it
    // is checked before anything is written, the table included. The full check also
    // compares the key index with the table: with the two apart, a save would add a second
    // row for a key and reads would find the old one.
    sqlite3_stmt* check = nullptr;
    if (int result = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
        result != SQLITE_OK)
        return failed(result);
    int step = sqlite3_step(check);
    bool ok = step == SQLITE_ROW &&
              std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (step != SQLITE_ROW && step != SQLITE_DONE) return failed(step);
    if (!ok) return {Opened::Damaged, "its pages are broken"};
    const char* table =
        "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
    if (!readOnly)
        if (int result = sqlite3_exec(db_, table, nullptr, nullptr, nullptr); result != SQLITE_OK)
            return failed(result);
    if (std::string problem = schemaProblem(db_); !problem.empty())
        return {readOnly && problem == "it has no store table" ? Opened::Unusable : Opened::Damaged,
                problem};
    if (int result =
            sqlite3_prepare_v2(db_, "SELECT value FROM store WHERE key = ?", -1, &get_, nullptr);
        result != SQLITE_OK)
        return failed(result);
    if (int result = sqlite3_prepare_v2(
            db_, "INSERT OR REPLACE INTO store (key, value) VALUES (?, ?)", -1, &put_, nullptr);
        result != SQLITE_OK)
        return failed(result);
    sqlite3_busy_timeout(db_, 0);  // from now on a busy commit is tried again at the next step
    return {Opened::Sound, ""};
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
    if (step == SQLITE_ROW)
        value = sqlite3_column_int(get_, 0);
    else if (step != SQLITE_DONE)
        log_("save store " + file_.string() + ": cannot read " + key + ": " + sqlite3_errmsg(db_));
    sqlite3_reset(get_);
    return value;
}

// Writes wait in memory for the commit, which puts them in one transaction: they land
// together, and if the file is busy they stay pending for the next commit.
void SqliteStore::setInt(const std::string& key, int value) {
    pending_[key] = value;
}

bool SqliteStore::saveNow() {
    commit();
    return !inMemory_ && !readOnly_ && pending_.empty();
}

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

platform::SaveState SqliteStore::saveState() const {
    if (failing_) return platform::SaveState::Failed;
    return sync_ ? sync_->state() : platform::SaveState::Saved;
}

int MemoryStore::getInt(const std::string& key) {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

void MemoryStore::setInt(const std::string& key, int value) {
    values_[key] = value;
}

}  // namespace engine
