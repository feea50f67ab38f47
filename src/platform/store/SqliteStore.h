#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/store/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace engine {

// The settings store in one SQLite file: table settings(key, kind, ivalue, svalue).
//
// WAL journal with synchronous=NORMAL: a commit is in the log when Commit() returns, so it
// survives any kill or crash of the process; Flush() syncs the log to the disk, so it also
// survives a power cut. The game saves often (every purchase, every 30 s) and flushes when it
// is paused or quits: a sync on every save would cost more than the whole frame it lands in.
// Without WAL (a file system that cannot share memory) every commit is synced. The log is
// folded into the file once it holds about a thousand pages, on a thread of its own with a
// connection of its own: that checkpoint waits on two syncs, which would cost the frame of
// whichever save crossed the mark many times over.
//
// A write of the value the file already holds is skipped: the game writes every key on each
// save, and only a few change between two. The store knows what it wrote and read itself, and
// in which row; it forgets all of it on a rollback and when another connection has written the
// file.
//
// Every failure is a StoreError. Opening a file that is not a usable save (not a database, a
// database of something else, or one that fails its integrity check) throws
// StoreErrorKind::NotADatabase before anything is written into it; Path() tells the caller
// which file to move aside. Only regular files are opened.
class SqliteStore : public SettingsStore {
public:
    struct Options {
        bool readOnly = false;                // open without write access; writes throw ReadOnly
        // With readOnly: what writes throw instead, when read-only is the way round another
        // failure (the disk is full, the file cannot be written).
        std::optional<StoreError> readOnlyBecause;
        int busyTimeoutMs = 2000;             // wait this long for another writer's lock
        std::optional<int> maxPageCount;      // cap the file size in pages (writes past it throw Full)
        // The caller's test of what the file holds, run after the file's own check and before
        // anything is written into it: a non-empty answer (why the content cannot be trusted)
        // refuses the file as NotADatabase, and it is closed as it was found.
        std::function<std::string(const SettingsStore&)> check;
    };

    // Creates the file and its parent folder when missing (unless read-only).
    explicit SqliteStore(std::filesystem::path path);
    SqliteStore(std::filesystem::path path, const Options& options);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::optional<std::filesystem::path> FilePath() const override { return path_; }
    // "wal" normally; another mode when the file system cannot do WAL.
    const std::string& JournalMode() const { return journalMode_; }

    // $XDG_DATA_HOME/tenfold/save.sqlite3, or $HOME/.local/share/tenfold/save.sqlite3.
    static std::filesystem::path DefaultPath();

    std::unique_ptr<SettingsStore> OpenCopy(const std::filesystem::path& file) const override;

protected:
    int32_t DoGetInt(std::string_view key) const override;
    std::string DoGetString(std::string_view key) const override;
    ValueKind DoKindOf(std::string_view key) const override;
    std::vector<std::string> DoKeys() const override;
    void DoFlush() override;
    // The committed save copied whole into memory; the writer writes and syncs it as a file of
    // its own (no log) beside `file`, then moves it to `file`: a crash half way leaves no file
    // of that name.
    CopyWriter DoCopyForLater() const override;
    void DoSetInt(std::string_view key, int32_t value) override;
    void DoSetString(std::string_view key, std::string_view value) override;
    void DoDeleteKey(std::string_view key) override;
    void DoBegin() override;
    void DoCommit() override;
    void DoRollback() noexcept override;

private:
    struct Row {
        ValueKind kind = ValueKind::None;
        int64_t i = 0;
        bool iIsInt = false;
        std::string s;
    };
    std::optional<Row> Read(std::string_view key) const;
    // Where a key's row is, as far as known: there at all, and its row number (0: not known).
    struct Place {
        bool there = false;
        int64_t rowid = 0;
    };
    // Whether the file holds exactly this value, and where the key's row is known to be.
    bool Holds(std::string_view key, ValueKind kind, int32_t i, std::string_view s, Place& place);
    void Remember(std::string_view key, ValueKind kind, int32_t i, std::string_view s, int64_t rowid) const;
    void WriteRow(std::string_view key, ValueKind kind, int32_t i, std::string_view s, Place place);
    // Drops what the store knows when another connection has committed since it last looked.
    void ForgetIfWrittenElsewhere() const;
    void Forget(std::string_view key) const;
    void Run(SQLite::Statement& statement, const char* what);
    void Exec(const char* sql, const char* what);
    void Prepare();
    void Open(bool exclusive);
    void RefuseIfReadOnly() const;

    std::filesystem::path path_;
    Options options_;
    std::string journalMode_;
    bool hasTable_ = true;
    std::unique_ptr<SQLite::Database> db_;
    std::unique_ptr<SQLite::Statement> select_;
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };
    // Bound and stepped by hand: nothing copied.
    std::unique_ptr<sqlite3_stmt, Finalize> upsert_;
    std::unique_ptr<sqlite3_stmt, Finalize> update_;
    std::unique_ptr<sqlite3_stmt, Finalize> updateRow_;
    std::unique_ptr<SQLite::Statement> delete_;
    std::unique_ptr<SQLite::Statement> begin_;
    std::unique_ptr<SQLite::Statement> commit_;
    std::unique_ptr<SQLite::Statement> dataVersion_;
    struct Known {
        ValueKind kind = ValueKind::None;
        int32_t i = 0;
        std::string s;
        int64_t rowid = 0;  // 0: not known
    };
    struct KeyHash {
        using is_transparent = void;  // found by a string_view, no string made
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    // What the file holds, as far as known; asked for every key of every save.
    mutable std::unordered_map<std::string, Known, KeyHash, std::equal_to<>> known_;
    mutable int64_t seenDataVersion_ = -1;
    class Checkpointer;
    static int OnCommit(void* self, sqlite3* db, const char* schema, int pagesInLog);
    std::unique_ptr<Checkpointer> checkpointer_;  // last: it stops before the connection closes
};

}  // namespace engine
