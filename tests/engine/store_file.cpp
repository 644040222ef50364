/*
 * Reads a store file's rows through a plain SQLite connection, which sees only committed data, and
 * writes them through the engine's own store in one commit; both close the file before returning.
 */
#include "tests/engine/store_file.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/sqlite_store.h"

namespace scratch {

std::map<std::string, int> storedRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Without the create flag a missing file is an error and is not made here.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed too.
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.string());
    }
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM store", -1, &rows, nullptr) != SQLITE_OK) {
        // The message is copied first because closing the connection frees it.
        std::string why = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(file.string() + ": " + why);
    }
    std::map<std::string, int> out;
    while (sqlite3_step(rows) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            sqlite3_column_int(rows, 1);
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return out;
}

void storeRows(const std::filesystem::path& file, const std::map<std::string, int>& rows) {
    engine::SqliteStore store(file, [](const std::string& line) {
        throw std::runtime_error("unexpected store report: " + line);
    });
    for (auto& [key, value] : rows) store.setInt(key, value);
    store.commit();
}

}  // namespace scratch
