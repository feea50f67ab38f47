#include "platform/store/SqliteStore.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace engine {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " ivalue INTEGER,"
    " svalue TEXT)";

// Below this much free space a failed write is taken for a full disk: SQLite itself then often
// reports an I/O error, or a read-only database when it cannot make its shared-memory file.
constexpr unsigned long long kNearlyFullBytes = 1ull << 20;

bool NearlyFull(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    struct statvfs fs {};
    if (statvfs(folder.c_str(), &fs) != 0) return false;
    return static_cast<unsigned long long>(fs.f_bavail) * fs.f_frsize < kNearlyFullBytes;
}

StoreErrorKind KindOfCode(int code, const std::filesystem::path& path) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT: return StoreErrorKind::NotADatabase;
        case SQLITE_FULL: return StoreErrorKind::Full;
        case SQLITE_CANTOPEN:
            return NearlyFull(path) ? StoreErrorKind::Full : StoreErrorKind::CannotOpen;
        case SQLITE_READONLY:
        case SQLITE_IOERR:
            return NearlyFull(path) ? StoreErrorKind::Full
                   : (code & 0xff) == SQLITE_READONLY ? StoreErrorKind::ReadOnly
                                                      : StoreErrorKind::Io;
        default: return StoreErrorKind::Io;
    }
}

StoreError Translate(const SQLite::Exception& e, const std::filesystem::path& path, const char* what) {
    StoreErrorKind kind = KindOfCode(e.getExtendedErrorCode(), path);
    std::string reason = e.what();
    if (kind == StoreErrorKind::Full) reason = "the disk is full";
    return StoreError(kind, std::string("save store ") + path.string() + ": " + what + " failed (" +
                                ToString(kind) + "): " + reason);
}

// Log pages at which a checkpoint is asked for: SQLite's own default.
constexpr int kCheckpointPages = 1000;

}  // namespace

// Checkpoints on its own thread and connection when asked; PASSIVE, so it never waits on the
// game's connection, which goes on reading and writing the log meanwhile.
class SqliteStore::Checkpointer {
public:
    Checkpointer(std::string path, int busyTimeoutMs)
        : path_(std::move(path)), busyTimeoutMs_(busyTimeoutMs), thread_([this] { Run(); }) {}
    ~Checkpointer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;

    void Ask() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (asked_) return;
            asked_ = true;
        }
        wake_.notify_one();
    }
    // Until no checkpoint is under way or asked for.
    void Wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return !asked_ && !busy_; });
    }

private:
    void Run() {
        sqlite3* db = nullptr;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || asked_; });
            if (stop_) break;
            asked_ = false;
            busy_ = true;
            lock.unlock();
            if (!db) db = Open();
            // A failure leaves the log as it is: the next mark asks again, and Flush() reports.
            if (db) sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            busy_ = false;
            idle_.notify_all();
        }
        lock.unlock();
        if (db) sqlite3_close(db);
    }
    sqlite3* Open() const {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        // Never the last to close the file: the game's connection outlives it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_busy_timeout(db, busyTimeoutMs_);
        // A connection opens the file lazily: until it has read it, it knows of no log.
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return nullptr;
        }
        return db;
    }

    const std::string path_;
    const int busyTimeoutMs_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    bool asked_ = false, busy_ = false, stop_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

int SqliteStore::OnCommit(void* self, sqlite3*, const char*, int pagesInLog) {
    auto* store = static_cast<SqliteStore*>(self);
    if (pagesInLog < kCheckpointPages) return SQLITE_OK;
    try {
        if (!store->checkpointer_)
            store->checkpointer_ = std::make_unique<Checkpointer>(store->path_.string(), store->options_.busyTimeoutMs);
        store->checkpointer_->Ask();
    } catch (...) {
        // No thread to be had: the checkpoint waits here, as SQLite's own would.
        sqlite3_wal_checkpoint_v2(store->db_->getHandle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    return SQLITE_OK;
}

SqliteStore::SqliteStore(std::filesystem::path path) : SqliteStore(std::move(path), Options{}) {}

SqliteStore::SqliteStore(std::filesystem::path path, const Options& options)
    : path_(std::move(path)), options_(options) {
    // SQLite counts its memory for sqlite3_status, which nothing here reads, under a global lock
    // taken on every allocation of every statement. Off before the library starts (refused,
    // harmlessly, when something started it already).
    static const int noMemoryCounts = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)noMemoryCounts;
    {
        // A pipe or a device would hang the first read or take the writes somewhere else.
        std::error_code ec;
        const auto status = std::filesystem::status(path_, ec);
        if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            throw StoreError(StoreErrorKind::CannotOpen, "save store " + path_.string() + ": not a regular file");
    }
    if (!options_.readOnly && path_.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        if (ec) {
            throw StoreError(StoreErrorKind::CannotOpen, "save store " + path_.string() +
                                                             ": cannot create its folder: " + ec.message());
        }
    }
    try {
        Open(false);
    } catch (const StoreError& e) {
        if (e.Kind() != StoreErrorKind::Full) throw;
        // No room for the shared-memory index of the log: one connection that keeps it in its
        // own memory still reads the save, and writes once there is room again.
        dataVersion_.reset();
        commit_.reset();
        begin_.reset();
        delete_.reset();
        updateRow_.reset();
        update_.reset();
        upsert_.reset();
        select_.reset();
        db_.reset();
        Open(true);
    }
}

void SqliteStore::Open(bool exclusive) {
    // Read-only through the exclusive way is a read-write connection that we refuse writes on.
    // One thread uses this connection (the checkpointer has its own): SQLite need not lock it
    // on every call.
    const int flags = SQLite::OPEN_NOMUTEX |
                      (exclusive          ? SQLite::OPEN_READWRITE | (options_.readOnly ? 0 : SQLite::OPEN_CREATE)
                       : options_.readOnly ? SQLite::OPEN_READONLY
                                           : SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    try {
        db_ = std::make_unique<SQLite::Database>(path_.string(), flags, options_.busyTimeoutMs);
        if (exclusive) db_->exec("PRAGMA locking_mode=EXCLUSIVE");
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "open");
    }

    // Until the file has passed its checks, closing must not fold the log into it either.
    sqlite3_db_config(db_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // SQLite opens lazily: only a query finds out whether the file is a database at all.
    // The whole file is checked before anything is written into it: a damaged save is set
    // aside by the caller, never repaired by writing over it.
    try {
        db_->execAndGet("SELECT count(*) FROM sqlite_master");
        std::string check = db_->execAndGet("PRAGMA integrity_check(1)").getString();
        std::replace(check.begin(), check.end(), '\n', ' ');
        if (check != "ok")
            throw StoreError(StoreErrorKind::NotADatabase, "save store " + path_.string() + ": damaged (" + check + ")");
        SQLite::Statement tables(*db_, "SELECT count(*), count(CASE WHEN name = 'settings' THEN 1 END)"
                                       " FROM sqlite_master WHERE type = 'table'");
        tables.executeStep();
        hasTable_ = tables.getColumn(1).getInt() > 0;
        if (!hasTable_ && tables.getColumn(0).getInt() > 0)
            throw StoreError(StoreErrorKind::NotADatabase,
                             "save store " + path_.string() + ": not a save file (a database of something else)");
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "reading the file");
    }
    if (hasTable_) Prepare();
    if (options_.check) {
        const std::string why = options_.check(*this);
        if (!why.empty()) throw StoreError(StoreErrorKind::NotADatabase, "save store " + path_.string() + ": " + why);
    }

    try {
        if (options_.readOnly) {
            journalMode_ = db_->execAndGet("PRAGMA journal_mode").getString();
        } else {
            journalMode_ = db_->execAndGet("PRAGMA journal_mode=WAL").getString();
            // With WAL a commit that is not synced still survives any crash of the process;
            // only a power cut can take back the commits since the last Flush().
            db_->exec(journalMode_ == "wal" ? "PRAGMA synchronous=NORMAL" : "PRAGMA synchronous=FULL");
            // In place of SQLite's own checkpoint in the commit; a connection that keeps the log's
            // index to itself (exclusive) leaves no way in for a second one.
            if (journalMode_ == "wal" && !exclusive) sqlite3_wal_hook(db_->getHandle(), &SqliteStore::OnCommit, this);
            if (options_.maxPageCount) {
                db_->exec("PRAGMA max_page_count=" + std::to_string(*options_.maxPageCount));
            }
            if (!hasTable_) {
                db_->exec(kCreateTable);
                hasTable_ = true;
            }
        }
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "setting up");
    }
    sqlite3_db_config(db_->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    // A changed setting of the connection expires its statements: they are made again now, or
    // the game's first save would make them again inside its frame.
    if (hasTable_) Prepare();
}

void SqliteStore::RefuseIfReadOnly() const {
    if (hasTable_ && !options_.readOnly) return;
    if (options_.readOnlyBecause) throw *options_.readOnlyBecause;
    throw StoreError(StoreErrorKind::ReadOnly, "save store " + path_.string() + ": opened read-only");
}

void SqliteStore::Prepare() {
    try {
        select_ = std::make_unique<SQLite::Statement>(*db_, "SELECT kind, ivalue, svalue, rowid FROM settings WHERE key = ?");
        const auto prepare = [&](std::unique_ptr<sqlite3_stmt, Finalize>& into, const char* sql) {
            sqlite3_stmt* statement = nullptr;
            const int rc = sqlite3_prepare_v3(db_->getHandle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
            into.reset(statement);
            if (rc != SQLITE_OK) throw SQLite::Exception(db_->getHandle(), rc);
        };
        // Updated in place, a row keeps its entry in the key's index: a save dirties one page, not two.
        prepare(upsert_,
                "INSERT INTO settings (key, kind, ivalue, svalue) VALUES (?, ?, ?, ?) ON CONFLICT (key) DO UPDATE"
                " SET kind = excluded.kind, ivalue = excluded.ivalue, svalue = excluded.svalue");
        // OR FAIL: a single row cannot half fail, so the update needs no statement journal.
        prepare(update_, "UPDATE OR FAIL settings SET kind = ?2, ivalue = ?3, svalue = ?4 WHERE key = ?1");
        // By its row number, when known: one seek in the table instead of one in the key's index
        // and one in the table.
        prepare(updateRow_, "UPDATE OR FAIL settings SET kind = ?2, ivalue = ?3, svalue = ?4 WHERE rowid = ?1");
        delete_ = std::make_unique<SQLite::Statement>(*db_, "DELETE FROM settings WHERE key = ?");
        begin_ = std::make_unique<SQLite::Statement>(*db_, options_.readOnly ? "BEGIN" : "BEGIN IMMEDIATE");
        commit_ = std::make_unique<SQLite::Statement>(*db_, "COMMIT");
        dataVersion_ = std::make_unique<SQLite::Statement>(*db_, "PRAGMA data_version");
        ForgetIfWrittenElsewhere();  // the version this store's knowledge starts from
    } catch (const SQLite::Exception& e) {
        // A table of that name, but of something else: to the game it is no save.
        throw StoreError(StoreErrorKind::NotADatabase,
                         "save store " + path_.string() + ": not a save file (" + e.what() + ")");
    }
}

SqliteStore::~SqliteStore() = default;

void SqliteStore::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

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
    // What is read is fresh and remembered; whether the rest still holds is asked before a
    // write trusts any of it.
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
        SQLite::Column svalue = select_->getColumn(2);
        row.s = svalue.getString();
        const int64_t rowid = select_->getColumn(3).getInt64();
        const bool inRange = row.i >= std::numeric_limits<int32_t>::min() && row.i <= std::numeric_limits<int32_t>::max();
        if (row.kind == ValueKind::Int && row.iIsInt && inRange && svalue.isNull())
            Remember(key, ValueKind::Int, static_cast<int32_t>(row.i), {}, rowid);
        else if (row.kind == ValueKind::String && ivalue.isNull() && svalue.isText())
            Remember(key, ValueKind::String, 0, row.s, rowid);
        select_->tryReset();
        return row;
    } catch (const SQLite::Exception& e) {
        select_->tryReset();
        throw Translate(e, path_, "read");
    }
}

int32_t SqliteStore::DoGetInt(std::string_view key) const {
    auto row = Read(key);
    // A value edited out of range, or of the wrong type, reads as missing.
    if (!row || row->kind != ValueKind::Int || !row->iIsInt) return 0;
    if (row->i < std::numeric_limits<int32_t>::min() || row->i > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(row->i);
}

std::string SqliteStore::DoGetString(std::string_view key) const {
    auto row = Read(key);
    return row && row->kind == ValueKind::String ? row->s : std::string();
}

ValueKind SqliteStore::DoKindOf(std::string_view key) const {
    auto row = Read(key);
    return row ? row->kind : ValueKind::None;
}

std::vector<std::string> SqliteStore::DoKeys() const {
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

void SqliteStore::ForgetIfWrittenElsewhere() const {
    if (!dataVersion_) return;
    try {
        dataVersion_->tryReset();
        dataVersion_->executeStep();
        const int64_t version = dataVersion_->getColumn(0).getInt64();
        dataVersion_->tryReset();
        if (version != seenDataVersion_) {
            known_.clear();
            MarkChanged();
        }
        seenDataVersion_ = version;
    } catch (const SQLite::Exception& e) {
        dataVersion_->tryReset();
        known_.clear();
        MarkChanged();
        throw Translate(e, path_, "read");
    }
}

bool SqliteStore::Holds(std::string_view key, ValueKind kind, int32_t i, std::string_view s, Place& place) {
    if (sqlite3_get_autocommit(db_->getHandle())) ForgetIfWrittenElsewhere();
    const auto it = known_.find(key);
    place = it == known_.end() ? Place{} : Place{true, it->second.rowid};
    if (!place.there || it->second.kind != kind) return false;
    return kind == ValueKind::Int ? it->second.i == i : it->second.s == s;
}

void SqliteStore::Remember(std::string_view key, ValueKind kind, int32_t i, std::string_view s, int64_t rowid) const {
    auto it = known_.find(key);
    if (it == known_.end()) it = known_.emplace(std::string(key), Known{}).first;
    it->second.kind = kind;
    it->second.i = i;
    it->second.s.assign(s);
    it->second.rowid = rowid;
}

// Bound straight from the caller's memory (nothing copied), which stays put until the step ends.
// A row the store knows is there is updated by its row number, or by its key when only that is
// known; an insert first tries a new row. A row number is trusted as far as the known value is:
// both are forgotten together, whenever another connection has written the file (its delete
// and insert may give the number to another key) and when this one deletes the key or rolls back.
void SqliteStore::WriteRow(std::string_view key, ValueKind kind, int32_t i, std::string_view s, Place place) {
    const auto step = [&](sqlite3_stmt* st, bool byRow) {
        sqlite3_reset(st);
        if (byRow)
            sqlite3_bind_int64(st, 1, place.rowid);
        else
            sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 2, static_cast<int>(kind));
        if (kind == ValueKind::Int) {
            sqlite3_bind_int(st, 3, i);
            sqlite3_bind_null(st, 4);
        } else {
            sqlite3_bind_null(st, 3);
            sqlite3_bind_text(st, 4, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
        }
        const int rc = sqlite3_step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) {
            Forget(key);
            throw Translate(SQLite::Exception(db_->getHandle(), rc), path_, "write");
        }
    };
    sqlite3* db = db_->getHandle();
    if (place.rowid != 0 && (step(updateRow_.get(), true), sqlite3_changes(db) == 1)) {
        Remember(key, kind, i, s, place.rowid);
        return;
    }
    if (place.there && (step(update_.get(), false), sqlite3_changes(db) == 1)) {
        Remember(key, kind, i, s, 0);
        return;
    }
    // Only an insert moves the last inserted row number; the upsert's update leaves it.
    const sqlite3_int64 before = sqlite3_last_insert_rowid(db);
    step(upsert_.get(), false);
    const sqlite3_int64 after = sqlite3_last_insert_rowid(db);
    Remember(key, kind, i, s, after != before ? after : 0);
}

void SqliteStore::DoSetInt(std::string_view key, int32_t value) {
    RefuseIfReadOnly();
    Place place;
    if (!Holds(key, ValueKind::Int, value, {}, place)) WriteRow(key, ValueKind::Int, value, {}, place);
}

void SqliteStore::DoSetString(std::string_view key, std::string_view value) {
    RefuseIfReadOnly();
    Place place;
    if (!Holds(key, ValueKind::String, 0, value, place)) WriteRow(key, ValueKind::String, 0, value, place);
}

void SqliteStore::Forget(std::string_view key) const {
    const auto it = known_.find(key);
    if (it != known_.end()) known_.erase(it);
}

void SqliteStore::DoDeleteKey(std::string_view key) {
    RefuseIfReadOnly();
    Forget(key);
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

void SqliteStore::Run(SQLite::Statement& statement, const char* what) {
    try {
        statement.tryReset();
        statement.exec();
        statement.tryReset();
    } catch (const SQLite::Exception& e) {
        statement.tryReset();
        throw Translate(e, path_, what);
    }
}

// IMMEDIATE takes the write lock at once, so a busy store fails at the start, not half way;
// from then on no other connection can write until the commit.
void SqliteStore::DoBegin() {
    if (begin_)
        Run(*begin_, "begin");
    else
        Exec(options_.readOnly ? "BEGIN" : "BEGIN IMMEDIATE", "begin");
    ForgetIfWrittenElsewhere();
}

void SqliteStore::DoCommit() {
    if (commit_)
        Run(*commit_, "commit");
    else
        Exec("COMMIT", "commit");
}

void SqliteStore::DoFlush() {
    if (options_.readOnly || journalMode_ != "wal") return;  // other modes sync every commit
    if (checkpointer_) checkpointer_->Wait();  // two at once: one would be refused as busy
    // A checkpoint syncs the log first, then the database: both are then on the disk.
    Exec("PRAGMA wal_checkpoint(PASSIVE)", "flush");
}

void SqliteStore::DoRollback() noexcept {
    known_.clear();
    MarkChanged();
    // SQLite may already have rolled back on its own (disk full, I/O error).
    if (sqlite3_get_autocommit(db_->getHandle())) return;
    try {
        db_->exec("ROLLBACK");
    } catch (...) {
    }
}

namespace {

// The whole image to a new file, synced, so the rename that follows never names a half file.
void WriteNewFile(const std::filesystem::path& file, const unsigned char* bytes, size_t size) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "create");
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : EIO;
            ::close(fd);
            throw std::system_error(err, std::generic_category(), "write");
        }
        done += static_cast<size_t>(n);
    }
    if (::fdatasync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        throw std::system_error(err, std::generic_category(), "sync");
    }
    if (::close(fd) != 0) throw std::system_error(errno, std::generic_category(), "close");
}

}  // namespace

SettingsStore::CopyWriter SqliteStore::DoCopyForLater() const {
    if (InTransaction()) throw std::logic_error("a backup is taken between transactions");
    std::shared_ptr<unsigned char> image;
    sqlite3_int64 size = 0;
    try {
        if (hasTable_) {
            // The committed pages as this connection reads them (the log included), in one read
            // of the file: no second connection, whose opening alone would cost most of a frame.
            image.reset(sqlite3_serialize(db_->getHandle(), "main", &size, 0), &sqlite3_free);
            if (!image) throw SQLite::Exception(db_->getHandle(), sqlite3_errcode(db_->getHandle()));
        } else {
            SQLite::Database copy(":memory:", SQLite::OPEN_READWRITE);
            copy.exec(kCreateTable);
            image.reset(sqlite3_serialize(copy.getHandle(), "main", &size, 0), &sqlite3_free);
        }
    } catch (const SQLite::Exception& e) {
        throw Translate(e, path_, "backup");
    }
    if (!image || size < 100)
        throw StoreError(StoreErrorKind::Io, "save store " + path_.string() + ": backup failed: the save could not be read whole");
    // The read and write versions of the file format: 1 is a rollback journal, so the copy is
    // one file that reads alone, with no log beside it.
    image.get()[18] = 1;
    image.get()[19] = 1;

    return [image, size = static_cast<size_t>(size)](const std::filesystem::path& file) {
        std::error_code ec;
        if (std::filesystem::exists(file, ec))
            throw StoreError(StoreErrorKind::Io, "backup " + file.string() + ": the file exists");
        const std::filesystem::path part = file.string() + ".part";
        std::filesystem::remove(part, ec);
        try {
            WriteNewFile(part, image.get(), size);
        } catch (const std::system_error& e) {
            std::filesystem::remove(part, ec);
            throw StoreError(e.code().value() == ENOSPC ? StoreErrorKind::Full : StoreErrorKind::Io,
                             "backup " + file.string() + ": " + e.what());
        }
        std::filesystem::rename(part, file, ec);
        if (ec) {
            std::error_code rec;
            std::filesystem::remove(part, rec);
            throw StoreError(StoreErrorKind::Io, "backup " + file.string() + ": " + ec.message());
        }
    };
}

std::unique_ptr<SettingsStore> SqliteStore::OpenCopy(const std::filesystem::path& file) const {
    Options options;
    options.readOnly = true;
    return std::make_unique<SqliteStore>(file, options);
}

}  // namespace engine
