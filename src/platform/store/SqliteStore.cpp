#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " ivalue INTEGER,"
    " svalue TEXT)";

StoreErrorKind KindOfCode(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return StoreErrorKind::NotADatabase;
        case SQLITE_CANTOPEN: return StoreErrorKind::CannotOpen;
        case SQLITE_READONLY: return StoreErrorKind::ReadOnly;
        case SQLITE_FULL: return StoreErrorKind::Full;
        default: return StoreErrorKind::Io;
    }
}

StoreError Translate(const SQLite::Exception& e, const std::filesystem::path& path, const char* what) {
    StoreErrorKind kind = KindOfCode(e.getErrorCode());
    return StoreError(kind, std::string("save store ") + path.string() + ": " + what + " failed (" +
                                ToString(kind) + "): " + e.what());
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : SqliteStore(std::move(path), Options{}) {}

SqliteStore::SqliteStore(std::filesystem::path path, const Options& options)
    : path_(std::move(path)), options_(options) {
    if (!options_.readOnly && path_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        if (ec) {
            throw StoreError(StoreErrorKind::CannotOpen, "save store " + path_.string() +
                                                             ": cannot create its folder: " + ec.message());
        }
    }
    int flags = options_.readOnly ? SQLite::OPEN_READONLY : (SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    try {
        db_ = std::make_unique<SQLite::Database>(path_.string(), flags, options_.busyTimeoutMs);
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "open");
    }

    // SQLite opens lazily: only a query finds out whether the file is a database at all.
    try {
        db_->execAndGet("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "reading the file");
    }

    try {
        if (options_.readOnly) {
            SQLite::Statement probe(*db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
            hasTable_ = probe.executeStep();
            journalMode_ = db_->execAndGet("PRAGMA journal_mode").getString();
        } else {
            journalMode_ = db_->execAndGet("PRAGMA journal_mode=WAL").getString();
            // With WAL a commit that is not synced still survives any crash of the process;
            // only a power cut can take back the commits since the last Flush().
            db_->exec(journalMode_ == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
            if (options_.maxPageCount) {
                db_->exec("PRAGMA max_page_count=" + std::to_string(*options_.maxPageCount));
            }
            db_->exec(kCreateTable);
        }
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "setting up");
    }

    if (!hasTable_) return;
    try {
        select_ = std::make_unique<SQLite::Statement>(*db_, "SELECT kind, ivalue, svalue FROM settings WHERE key = ?");
        upsert_ = std::make_unique<SQLite::Statement>(
            *db_, "INSERT OR REPLACE INTO settings (key, kind, ivalue, svalue) VALUES (?, ?, ?, ?)");
        delete_ = std::make_unique<SQLite::Statement>(*db_, "DELETE FROM settings WHERE key = ?");
    } catch (const SQLite::Exception& e) {
        // A database, but of something else: to the game it is no save.
        throw StoreError(StoreErrorKind::NotADatabase,
                         "save store " + path_.string() + ": not a save file (" + e.what() + ")");
    }
}

SqliteStore::~SqliteStore() = default;

std::filesystem::path SqliteStore::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::filesystem::path base;
    // Relative values are invalid by the XDG rules and are ignored.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".local" / "share";
    }
    return base / "tenfold" / "save.sqlite3";
}

std::optional<SqliteStore::Row> SqliteStore::Read(std::string_view key) const {
    if (!hasTable_) return std::nullopt;
    try {
        select_->tryReset();
        select_->bind(1, std::string(key));
        if (!select_->executeStep()) return std::nullopt;
        Row row;
        int kind = select_->getColumn(0).getInt();
        row.kind = kind == 1 ? ValueKind::Int : kind == 2 ? ValueKind::String : ValueKind::None;
        SQLite::Column ivalue = select_->getColumn(1);
        row.iIsInt = ivalue.isInteger();
        row.i = row.iIsInt ? ivalue.getInt64() : 0;
        row.s = select_->getColumn(2).getString();
        select_->tryReset();
        return row;
    } catch (const SQLite::Exception& e) {
        select_->tryReset();
        throw Translate(e, path_, "read");
    }
}

int32_t SqliteStore::GetInt(std::string_view key) const {
    auto row = Read(key);
    // A value edited out of range, or of the wrong type, reads as missing.
    if (!row || row->kind != ValueKind::Int || !row->iIsInt) return 0;
    if (row->i < std::numeric_limits<int32_t>::min() || row->i > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(row->i);
}

std::string SqliteStore::GetString(std::string_view key) const {
    auto row = Read(key);
    return row && row->kind == ValueKind::String ? row->s : std::string();
}

ValueKind SqliteStore::KindOf(std::string_view key) const {
    auto row = Read(key);
    return row ? row->kind : ValueKind::None;
}

std::vector<std::string> SqliteStore::Keys() const {
    std::vector<std::string> keys;
    if (!hasTable_) return keys;
    try {
        SQLite::Statement query(*db_, "SELECT key FROM settings WHERE kind IN (1, 2) ORDER BY key");
        while (query.executeStep()) keys.push_back(query.getColumn(0).getString());
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "listing keys");
    }
    return keys;
}

void SqliteStore::DoSetInt(std::string_view key, int32_t value) {
    if (!hasTable_) throw StoreError(StoreErrorKind::ReadOnly, "save store " + path_.string() + ": opened read-only");
    try {
        upsert_->tryReset();
        upsert_->clearBindings();
        upsert_->bind(1, std::string(key));
        upsert_->bind(2, 1);
        upsert_->bind(3, value);
        upsert_->bind(4);
        upsert_->exec();
        upsert_->tryReset();
    } catch (const SQLite::Exception& e) {
        upsert_->tryReset();
        throw Translate(e, path_, "write");
    }
}

void SqliteStore::DoSetString(std::string_view key, std::string_view value) {
    if (!hasTable_) throw StoreError(StoreErrorKind::ReadOnly, "save store " + path_.string() + ": opened read-only");
    try {
        upsert_->tryReset();
        upsert_->clearBindings();
        upsert_->bind(1, std::string(key));
        upsert_->bind(2, 2);
        upsert_->bind(3);
        upsert_->bind(4, std::string(value));
        upsert_->exec();
        upsert_->tryReset();
    } catch (const SQLite::Exception& e) {
        upsert_->tryReset();
        throw Translate(e, path_, "write");
    }
}

void SqliteStore::DoDeleteKey(std::string_view key) {
    if (!hasTable_) throw StoreError(StoreErrorKind::ReadOnly, "save store " + path_.string() + ": opened read-only");
    try {
        delete_->tryReset();
        delete_->bind(1, std::string(key));
        delete_->exec();
        delete_->tryReset();
    } catch (const SQLite::Exception& e) {
        delete_->tryReset();
        throw Translate(e, path_, "delete");
    }
}

void SqliteStore::Exec(const char* sql, const char* what) {
    try {
        db_->exec(sql);
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, what);
    }
}

// IMMEDIATE takes the write lock at once, so a busy store fails at the start, not half way.
void SqliteStore::DoBegin() { Exec(options_.readOnly ? "BEGIN" : "BEGIN IMMEDIATE", "begin"); }

void SqliteStore::DoCommit() { Exec("COMMIT", "commit"); }

void SqliteStore::Flush() {
    if (options_.readOnly || journalMode_ != "wal") return;  // other modes sync every commit
    // A checkpoint syncs the log first, then the database: both are then on the disk.
    Exec("PRAGMA wal_checkpoint(PASSIVE)", "flush");
}

void SqliteStore::DoRollback() noexcept {
    // SQLite may already have rolled back on its own (disk full, I/O error).
    if (sqlite3_get_autocommit(db_->getHandle())) return;
    try {
        db_->exec("ROLLBACK");
    } catch (...) {
    }
}

}  // namespace engine
