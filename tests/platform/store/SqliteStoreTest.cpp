#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

using namespace engine;

namespace {

StoreErrorKind KindOfFailure(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const StoreError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "no StoreError thrown";
    return StoreErrorKind::Io;
}

SqliteStore::Options ReadOnly() {
    SqliteStore::Options options;
    options.readOnly = true;
    return options;
}

// Runs fn in a child process that is killed (SIGKILL) right after, with no clean-up at all.
void RunAndKill(const std::function<void()>& fn) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        fn();
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(SqliteStore, CreatesItsFolderAndReadsBackAfterReopening) {
    TempDir dir;
    auto path = dir / "deep/er/save.sqlite3";
    {
        SqliteStore store(path);
        EXPECT_EQ(store.Path(), path);
        EXPECT_EQ(store.JournalMode(), "wal");
        store.Transaction([&] {
            store.SetInt("Stage", 12);
            store.SetString("Gold", "1400");
        });
    }
    SqliteStore store(path);
    EXPECT_EQ(store.GetInt("Stage"), 12);
    EXPECT_EQ(store.GetString("Gold"), "1400");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Gold", "Stage"}));
}

TEST(SqliteStore, ACommittedSaveSurvivesAKillAndAnUnfinishedOneLeavesThePreviousWhole) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    RunAndKill([&] {
        SqliteStore store(path);
        store.Transaction([&] {
            store.SetInt("Stage", 5);
            store.SetInt("Wave", 3);
        });
    });
    RunAndKill([&] {
        SqliteStore store(path);
        store.BeginTransaction();
        store.SetInt("Stage", 6);
        store.SetInt("Wave", 9);
    });
    SqliteStore store(path);
    EXPECT_EQ(store.GetInt("Stage"), 5);
    EXPECT_EQ(store.GetInt("Wave"), 3);
}

TEST(SqliteStore, AFileThatIsNoSaveIsReportedAtOpen) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    {
        std::ofstream out(path);
        for (int i = 0; i < 100; ++i) out << "this is a text file, not a database\n";
    }
    try {
        SqliteStore store(path);
        FAIL() << "opened a text file";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Kind(), StoreErrorKind::NotADatabase);
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
    }

    // A real database of something else is no save either.
    auto other = dir / "other.sqlite3";
    {
        SQLite::Database db(other.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE settings (name TEXT)");
    }
    EXPECT_EQ(KindOfFailure([&] { SqliteStore store(other); }), StoreErrorKind::NotADatabase);

    // Nor one that holds other tables: it is refused before a table of ours is written into it.
    auto foreign = dir / "foreign.sqlite3";
    {
        SQLite::Database db(foreign.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE photos (id INTEGER)");
    }
    EXPECT_EQ(KindOfFailure([&] { SqliteStore store(foreign); }), StoreErrorKind::NotADatabase);
    {
        SQLite::Database db(foreign.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("SELECT count(*) FROM sqlite_master").getInt(), 1);
    }

    // Once the bad file is moved aside a fresh save opens at the same path.
    std::filesystem::rename(path, dir / "save.sqlite3.bad");
    SqliteStore store(path);
    EXPECT_FALSE(store.HasKey("FirstSave"));
}

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A few bytes of the key index overwritten, as a bad sector or a torn copy leaves them: every
// value still reads, but the file is no longer whole.
TEST(SqliteStore, ADamagedFileIsRefusedBeforeAnythingIsWrittenIntoIt) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    {
        SqliteStore store(path);
        store.Transaction([&] {
            for (int i = 0; i < 37; ++i) store.SetInt("Key" + std::to_string(i), i);
        });
    }
    int indexPage = 0;
    {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        indexPage = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE type = 'index'").getInt();
        ASSERT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
    }
    ASSERT_FALSE(std::filesystem::exists(dir / "save.sqlite3-wal")) << "a clean close folds the log in";
    {
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(indexPage) * 4096 - 38);
        f.write("Kez", 3);
    }
    {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        ASSERT_EQ(db.execAndGet("PRAGMA quick_check").getString(), "ok") << "a damage that only the full check sees";
        ASSERT_NE(db.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
    const std::string before = Bytes(path);
    for (bool readOnly : {false, true}) {
        SqliteStore::Options options;
        options.readOnly = readOnly;
        try {
            SqliteStore store(path, options);
            ADD_FAILURE() << "opened a damaged file";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.Kind(), StoreErrorKind::NotADatabase);
            EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(Bytes(path), before);
}

TEST(SqliteStore, OnlyARegularFileIsOpened) {
    TempDir dir;
    auto fifo = dir / "save.sqlite3";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A pipe would block the first read for ever; a folder or a device is no file to save in.
    for (const auto& path : {fifo, dir.Path(), std::filesystem::path("/dev/null")}) {
        for (bool readOnly : {false, true}) {
            SqliteStore::Options options;
            options.readOnly = readOnly;
            EXPECT_EQ(KindOfFailure([&] { SqliteStore store(path, options); }), StoreErrorKind::CannotOpen) << path;
        }
    }
}

TEST(SqliteStore, AFolderThatCannotBeMadeIsReported) {
    TempDir dir;
    std::ofstream(dir / "file") << "x";
    // Even root cannot make a folder below a plain file.
    EXPECT_EQ(KindOfFailure([&] { SqliteStore store(dir / "file/save.sqlite3"); }), StoreErrorKind::CannotOpen);
    EXPECT_EQ(KindOfFailure([&] { SqliteStore store(dir / "missing.sqlite3", ReadOnly()); }),
              StoreErrorKind::CannotOpen);
}

// chmod does not stop root, so the store is opened read-only: SQLite itself then refuses.
TEST(SqliteStore, WritesToAReadOnlyStoreAreRefusedAndChangeNothing) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    SqliteStore(path).SetInt("Stage", 4);

    SqliteStore store(path, ReadOnly());
    EXPECT_EQ(store.GetInt("Stage"), 4);
    EXPECT_EQ(KindOfFailure([&] { store.SetInt("Stage", 5); }), StoreErrorKind::ReadOnly);
    EXPECT_EQ(KindOfFailure([&] { store.Transaction([&] { store.SetString("Gold", "1"); }); }),
              StoreErrorKind::ReadOnly);
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(SqliteStore(path).GetInt("Stage"), 4);

    // A read-only look at an empty database shows no keys and refuses writes.
    auto empty = dir / "empty.sqlite3";
    { SQLite::Database db(empty.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE); db.exec("PRAGMA user_version=1"); }
    SqliteStore view(empty, ReadOnly());
    EXPECT_TRUE(view.Keys().empty());
    EXPECT_EQ(KindOfFailure([&] { view.SetInt("a", 1); }), StoreErrorKind::ReadOnly);
}

// A full disk is simulated with a page limit; the save that does not fit leaves the last one whole.
template <typename Store>
void ExpectAFailedWriteRollsBack(Store& store, SettingsStore& reader) {
    EXPECT_EQ(KindOfFailure([&] {
        store.Transaction([&] {
            store.SetInt("Stage", 99);
            store.SetString("Big", std::string(64 * 1024, 'x'));
            store.SetInt("Wave", 99);
        });
    }),
              StoreErrorKind::Full);
    EXPECT_FALSE(store.InTransaction());
    EXPECT_EQ(reader.GetInt("Stage"), 7);
    EXPECT_EQ(reader.GetInt("Wave"), 2);
    EXPECT_FALSE(reader.HasKey("Big"));
}

TEST(SqliteStore, AWriteThatDoesNotFitRollsTheTransactionBack) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    {
        SqliteStore first(path);
        first.SetInt("Stage", 7);
        first.SetInt("Wave", 2);
    }
    SqliteStore::Options limited;
    limited.maxPageCount = 1;  // raised by SQLite to the current size
    SqliteStore store(path, limited);
    ExpectAFailedWriteRollsBack(store, store);
    SqliteStore reopened(path);
    EXPECT_EQ(reopened.GetInt("Stage"), 7);
    EXPECT_FALSE(reopened.HasKey("Big"));
}

TEST(MemoryStore, ACallerThatSwallowsTheErrorCannotLandHalfASave) {
    MemoryStore store;
    store.SetInt("Stage", 7);
    store.SetInt("Wave", 2);
    store.FailWritesAfter(1);
    EXPECT_EQ(KindOfFailure([&] {
        store.Transaction([&] {
            store.SetInt("Stage", 99);
            try {
                store.SetString("Big", "x");
            } catch (const StoreError&) {
            }
            store.FailWritesAfter(std::nullopt);
            store.SetInt("Wave", 99);  // refused: the transaction already failed
        });
    }),
              StoreErrorKind::Full);
    EXPECT_EQ(store.GetInt("Stage"), 7);
    EXPECT_EQ(store.GetInt("Wave"), 2);

    store.FailWritesAfter(0);
    ExpectAFailedWriteRollsBack(store, store);
}

// The store skips a write of what it knows the file holds; whatever made that knowledge stale
// (another connection, a rollback, a delete) must not leave the file without the write.
TEST(SqliteStore, AValueWrittenAgainLandsWhateverChangedTheFileMeanwhile) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    SqliteStore store(path);
    store.Transaction([&] {
        store.SetInt("Stage", 4);
        store.SetString("Gold", "100");
        store.SetInt("Wave", 2);
    });
    {
        SQLite::Database other(path.string(), SQLite::OPEN_READWRITE);
        other.exec("UPDATE settings SET ivalue = 9 WHERE key = 'Stage'");
        other.exec("DELETE FROM settings WHERE key = 'Gold'");
    }
    store.Transaction([&] {
        store.SetInt("Stage", 4);
        store.SetString("Gold", "100");
    });
    EXPECT_EQ(SqliteStore(path).GetInt("Stage"), 4);
    EXPECT_EQ(SqliteStore(path).GetString("Gold"), "100");

    // Outside a transaction too, and for a value the store only read.
    { SQLite::Database(path.string(), SQLite::OPEN_READWRITE).exec("UPDATE settings SET ivalue = 7 WHERE key = 'Wave'"); }
    EXPECT_EQ(store.GetInt("Wave"), 7);
    { SQLite::Database(path.string(), SQLite::OPEN_READWRITE).exec("UPDATE settings SET ivalue = 8 WHERE key = 'Wave'"); }
    store.SetInt("Wave", 7);
    EXPECT_EQ(SqliteStore(path).GetInt("Wave"), 7);

    // Written, then rolled back: the file still holds the old value.
    store.BeginTransaction();
    store.SetInt("Stage", 5);
    store.Rollback();
    store.SetInt("Stage", 5);
    EXPECT_EQ(SqliteStore(path).GetInt("Stage"), 5);
    EXPECT_THROW(store.Transaction([&] {
        store.SetInt("Stage", 6);
        throw std::runtime_error("the save was given up");
    }), std::runtime_error);
    store.Transaction([&] { store.SetInt("Stage", 6); });
    EXPECT_EQ(SqliteStore(path).GetInt("Stage"), 6);

    // Deleted by the store itself, then written again; and a key changed to the other kind.
    store.DeleteKey("Wave");
    store.SetInt("Wave", 7);
    store.SetString("Stage", "6");
    SqliteStore reader(path);
    EXPECT_EQ(reader.GetInt("Wave"), 7);
    EXPECT_EQ(reader.KindOf("Stage"), ValueKind::String);
    EXPECT_EQ(reader.GetString("Stage"), "6");
}

// A known row is updated by its row number: whatever moved rows since (an upsert that found the
// row there, the store's own delete, another connection giving a row number to another key)
// must never send a write into another key's row.
TEST(SqliteStore, AWriteByRowNumberNeverLandsInAnotherKeysRow) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    const auto fileHolds = [&](std::map<std::string, int> want) {
        SqliteStore reader(path);
        for (const auto& [key, value] : want) EXPECT_EQ(reader.GetInt(key), value) << key;
    };
    SqliteStore store(path);
    store.Transaction([&] {
        for (const char* key : {"A", "B", "C"}) store.SetInt(key, 1);
    });
    const auto other = [&](const char* sql) { SQLite::Database(path.string(), SQLite::OPEN_READWRITE).exec(sql); };

    // Found there by the upsert (the store had forgotten it): the last insert was another key's.
    other("UPDATE settings SET ivalue = 5 WHERE key = 'A'");
    store.SetInt("A", 1);
    store.SetInt("A", 2);
    fileHolds({{"A", 2}, {"B", 1}, {"C", 1}});

    // Deleted and made again by the store: a new row.
    store.DeleteKey("B");
    store.SetInt("B", 3);
    store.SetInt("B", 4);
    store.SetInt("C", 5);
    fileHolds({{"A", 2}, {"B", 4}, {"C", 5}});

    // Another connection deletes B, the last row, and a new key takes its row number.
    other("DELETE FROM settings WHERE key = 'B'");
    other("INSERT INTO settings VALUES ('D', 1, 9, NULL)");
    store.Transaction([&] {
        store.SetInt("B", 6);
        store.SetInt("C", 7);
    });
    fileHolds({{"A", 2}, {"B", 6}, {"C", 7}, {"D", 9}});
}

// A row the store did not write in its own shape is written again, so the file ends as the
// store writes it.
TEST(SqliteStore, AHandEditedRowIsRewrittenWhenItsValueIsWritten) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    SqliteStore store(path);
    {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO settings VALUES ('both', 2, 5, 'x'), ('nullstr', 2, NULL, NULL)");
    }
    EXPECT_EQ(store.GetString("both"), "x");
    EXPECT_EQ(store.GetString("nullstr"), "");
    store.SetString("both", "x");
    store.SetString("nullstr", "");
    SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
    EXPECT_TRUE(db.execAndGet("SELECT ivalue FROM settings WHERE key = 'both'").isNull());
    EXPECT_TRUE(db.execAndGet("SELECT svalue FROM settings WHERE key = 'nullstr'").isText());
}

// Long play without a pause: the log is folded into the file by the store's own thread while
// saves go on (the file itself grows only by a checkpoint, and none is asked of it here), and a
// flush right after still works.
TEST(SqliteStore, TheLogIsFoldedInWhilePlayGoesOnAndAFlushAfterStillWorks) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    SqliteStore store(path);
    const auto before = std::filesystem::file_size(path);
    const std::string big(3000, 'x');
    for (int i = 0; i < 1200; ++i) {
        store.Transaction([&] {
            store.SetInt("Stage", i);
            store.SetString("Big" + std::to_string(i % 8), big + std::to_string(i));
        });
    }
    for (int waited = 0; std::filesystem::file_size(path) <= before && waited < 3000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GT(std::filesystem::file_size(path), before);
    store.SetInt("Stage", 1200);
    store.Flush();
    EXPECT_EQ(SqliteStore(path).GetInt("Stage"), 1200);
    EXPECT_EQ(SqliteStore(path).GetString("Big7"), big + "1199");
}

TEST(SqliteStore, HandEditedRowsReadAsMissingInsteadOfCrashing) {
    TempDir dir;
    auto path = dir / "save.sqlite3";
    SqliteStore store(path);
    {
        SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
        db.exec("INSERT INTO settings VALUES ('big', 1, 4294967296, NULL), ('text', 1, 'abc', NULL),"
                " ('odd', 7, 1, 'x'), ('nullstr', 2, NULL, NULL)");
    }
    EXPECT_EQ(store.GetInt("big"), 0);
    EXPECT_EQ(store.GetInt("text"), 0);
    EXPECT_EQ(store.KindOf("odd"), ValueKind::None);
    EXPECT_EQ(store.GetInt("odd"), 0);
    EXPECT_EQ(store.GetString("nullstr"), "");
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"big", "nullstr", "text"}));
}

TEST(SqliteStore, DefaultPathFollowsTheDataHome) {
    auto restore = [](const char* name, const char* old) {
        if (old) setenv(name, old, 1); else unsetenv(name);
    };
    std::string oldXdg = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
    bool hadXdg = getenv("XDG_DATA_HOME") != nullptr;
    std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
    bool hadHome = getenv("HOME") != nullptr;

    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(SqliteStore::DefaultPath(), "/data/tenfold/save.sqlite3");
    setenv("XDG_DATA_HOME", "relative/dir", 1);  // not absolute: ignored
    EXPECT_EQ(SqliteStore::DefaultPath(), "/home/player/.local/share/tenfold/save.sqlite3");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(SqliteStore::DefaultPath(), "/home/player/.local/share/tenfold/save.sqlite3");

    restore("XDG_DATA_HOME", hadXdg ? oldXdg.c_str() : nullptr);
    restore("HOME", hadHome ? oldHome.c_str() : nullptr);
}

}  // namespace
