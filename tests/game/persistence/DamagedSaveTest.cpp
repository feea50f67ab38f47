// Saves that cannot be trusted, stores that refuse writes: nothing is lost and the player is
// told the truth.
#include "PlayedGame.h"

#include "game/persistence/SaveFiles.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>

using namespace game;
using played::Play;
using played::Snapshot;
using GV = GameVariables;

namespace {

namespace fs = std::filesystem;

// The file a bad save was kept as ("" when none), beside `dir`'s save.
fs::path Aside(const TempDir& dir) {
  for (auto& e : fs::directory_iterator(dir.Path())) {
    const auto name = e.path().filename().string();
    if (name.find(".bad-") != std::string::npos && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos)
      return e.path();
  }
  return {};
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Runs SQL on the file as another program would; `keepLog` leaves the change in the write-ahead
// log, as a game killed before its log was folded in does.
void Sql(const fs::path& path, const std::string& sql, bool keepLog = false) {
  SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
  if (keepLog) sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  db.exec(sql);
}

// The stage a file holds, read past every check of ours and past the key index (which a test
// may have broken right at that key).
int StoredStage(const fs::path& path) {
  SQLite::Database db(path.string(), SQLite::OPEN_READONLY);
  return db.execAndGet("SELECT ivalue FROM settings NOT INDEXED WHERE key = 'Stage'").getInt();
}

void BreakTheKeyIndex(const fs::path& path) {
  int page = 0;
  {
    SQLite::Database db(path.string(), SQLite::OPEN_READWRITE);
    page = db.execAndGet("SELECT rootpage FROM sqlite_master WHERE type = 'index'").getInt();
  }
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  f.seekp(static_cast<std::streamoff>(page) * 4096 - 38);
  f.write("Kez", 3);
}

TEST_F(LifeCycleGameTest, FileThatIsNoSaveIsMovedAsideAndTheGameStarts) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  { std::ofstream(path) << "this is not a database, just some text that is long enough to look like a header"; }
  auto opened = SaveFiles::Open(path, &native);
  ASSERT_TRUE(opened.persistent);
  ASSERT_EQ(native.alerts.size(), 1u);
  // The player is told where the old file went, and it is still there, unchanged.
  const fs::path aside = Aside(dir);
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(native.alerts[0].message.find(aside.string()), std::string::npos);
  EXPECT_EQ(Bytes(aside).substr(0, 12), "this is not ");

  StartGame(*opened.store);
  EXPECT_EQ(opened.store->GetInt("FirstSave"), 1);
}

// A save with values but no readable "FirstSave" would otherwise be taken for a first start and
// written over with a new game.
TEST_F(LifeCycleGameTest, ADamagedSaveIsKeptAsideWholeAndANewGameStartsInANewFile) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"FirstSave deleted", [](const fs::path& p) { Sql(p, "DELETE FROM settings WHERE key = 'FirstSave'"); }},
      {"FirstSave deleted, in the log",
       [](const fs::path& p) { Sql(p, "DELETE FROM settings WHERE key = 'FirstSave'", true); }},
      {"FirstSave a text", [](const fs::path& p) { Sql(p, "UPDATE settings SET kind = 2 WHERE key = 'FirstSave'"); }},
      {"key index overwritten", BreakTheKeyIndex},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const auto path = dir / "save.sqlite3";
    PlayIntoFile(path);
    c.damage(path);
    const bool withLog = fs::exists(dir / "save.sqlite3-wal");
    const std::string before = Bytes(path), logBefore = withLog ? Bytes(dir / "save.sqlite3-wal") : "";
    ResetRecords();
    native.alerts.clear();

    auto opened = SaveFiles::Open(path, &native);
    ASSERT_TRUE(opened.persistent);
    const fs::path aside = Aside(dir);
    ASSERT_FALSE(aside.empty());
    ASSERT_EQ(native.alerts.size(), 1u);
    const std::string& told = native.alerts[0].message;
    EXPECT_NE(told.find(aside.string()), std::string::npos) << told;
    EXPECT_NE(told.find("a new game starts"), std::string::npos) << told;
    EXPECT_TRUE(Bytes(aside) == before) << "the file as it was";
    if (withLog) EXPECT_TRUE(Bytes(aside.string() + "-wal") == logBefore) << "the log goes with its file";
    EXPECT_TRUE(opened.store->Keys().empty());

    StartGame(*opened.store);
    EXPECT_EQ(GV::Stage, 1);
    LifeCycleGame::SaveNow();
    scene.reset();
    EXPECT_EQ(StoredStage(aside), 37) << "the old progress is all there";
  }
}

TEST_F(LifeCycleGameTest, AWriteFailureSaysWhatFailedAndWhatIsLeft) {
  struct Case {
    engine::StoreErrorKind kind;
    bool loaded;  // a save was read at start
    const char* told;
    const char* left;
  };
  const Case cases[] = {
      {engine::StoreErrorKind::Full, true, "the disk is full", "the last good save is kept"},
      {engine::StoreErrorKind::Full, false, "the disk is full", "nothing of it is saved yet"},
      {engine::StoreErrorKind::ReadOnly, true, "read-only", "the last good save is kept"},
      {engine::StoreErrorKind::ReadOnly, false, "read-only", "nothing of it is saved yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.told) + (c.loaded ? ", loaded" : ", fresh"));
    engine::MemoryStore store;
    if (c.loaded) {
      StartGame(store);
      scene.reset();
    } else {
      store.FailWritesAfter(0, c.kind);
    }
    native.alerts.clear();
    auto& life = StartGame(store);
    store.FailWritesAfter(0, c.kind);
    Play();
    life.SaveGame();
    scene->ApplicationPause(true);
    LifeCycleGame::SaveNow();
    ASSERT_EQ(native.alerts.size(), 1u) << "told once";
    EXPECT_NE(native.alerts[0].message.find(c.told), std::string::npos) << native.alerts[0].message;
    EXPECT_NE(native.alerts[0].message.find(c.left), std::string::npos) << native.alerts[0].message;
    // Room again: the game saves as before.
    store.FailWritesAfter(std::nullopt);
    life.SaveGame();
    EXPECT_TRUE(life.writeError().empty());
    EXPECT_EQ(store.GetInt("Stage"), 37);
  }
}

TEST_F(LifeCycleGameTest, ReadOnlySaveLoadsAndStaysAsItWas) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  PlayIntoFile(path);
  ResetRecords();
  engine::SqliteStore::Options readOnly;
  readOnly.readOnly = true;
  engine::SqliteStore store(path, readOnly);
  StartGame(store);
  EXPECT_EQ(GV::Stage, 37);
  GV::Stage = 38;
  scene->ApplicationPause(true);
  scene->ApplicationQuit();
  ASSERT_EQ(native.alerts.size(), 1u);
  EXPECT_NE(native.alerts[0].message.find("read-only"), std::string::npos) << native.alerts[0].message;
  EXPECT_EQ(store.GetInt("Stage"), 37);
}

// A save whose reads fail part way, as a failing disk does.
class FailingReads : public engine::SqliteStore {
 public:
  using SqliteStore::SqliteStore;

 protected:
  std::string DoGetString(std::string_view key) const override {
    if (key == "HeroSoul") throw engine::StoreError(engine::StoreErrorKind::Io, "disk I/O error");
    return SqliteStore::DoGetString(key);
  }
};

TEST_F(LifeCycleGameTest, SaveThatFailsToLoadIsLeftAsItIs) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  PlayIntoFile(path);
  const Snapshot played = Snapshot::Take();
  ResetRecords();
  {
    FailingReads store(path);
    auto& life = StartGame(store);
    // The game starts fresh rather than on half a load, and never writes over the save.
    EXPECT_EQ(GV::Stage, 1);
    ASSERT_EQ(native.alerts.size(), 1u);
    EXPECT_NE(native.alerts[0].message.find("left as it is"), std::string::npos) << native.alerts[0].message;
    EXPECT_FALSE(life.canWrite());
    life.SaveGame();
    scene->ApplicationQuit();
    scene.reset();
  }
  ResetRecords();
  engine::SqliteStore kept(path);
  StartGame(kept);
  EXPECT_EQ(Snapshot::Take(), played);
}

// The file is whole but some values are not: a copy keeps them before the first save mends them.
TEST_F(LifeCycleGameTest, UnreadableValuesAreCopiedAsideAndNamed) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  PlayIntoFile(path);
  Sql(path, "UPDATE settings SET svalue = '%%%' WHERE key IN ('HeroLevel', 'Gold')");
  ResetRecords();
  engine::SqliteStore store(path);
  StartGame(store);
  EXPECT_EQ(GV::Stage, 37) << "what could be read is kept";
  EXPECT_EQ(GV::Gold, 0);
  ASSERT_EQ(native.alerts.size(), 1u);
  const std::string& told = native.alerts[0].message;
  EXPECT_NE(told.find("Gold, HeroLevel"), std::string::npos) << told;
  const fs::path aside = Aside(dir);
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(told.find(aside.string()), std::string::npos) << told;
  LifeCycleGame::SaveNow();
  scene.reset();
  SQLite::Database copy(aside.string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(copy.execAndGet("SELECT svalue FROM settings WHERE key = 'HeroLevel'").getString(), "%%%");
}

}  // namespace
