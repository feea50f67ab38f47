#include <gtest/gtest.h>

#include "game/persistence/SaveBackups.h"
#include "platform/services/FakeClock.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreError.h"
#include "platform/store/TempDir.h"

#include <fstream>

namespace {

using game::SaveBackups;

engine::DateTime Day(int day, int hour = 12) { return *engine::DateTime::FromParts(2024, 3, day, hour, 0, 0); }

class SaveBackupsTest : public ::testing::Test {
 protected:
  void SetUp() override { SaveAt(3); }
  void SaveAt(int stage) {
    store.Transaction([&] {
      store.SetInt("FirstSave", 1);
      store.SetInt("Stage", stage);
      store.SetString("Gold", "1500");
    });
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const auto& b : SaveBackups::List(path)) names.push_back(b.file.filename().string());
    return names;
  }

  TempDir dir;
  std::filesystem::path path = dir / "save.sqlite3";
  engine::SqliteStore store{path};
};

TEST_F(SaveBackupsTest, TheLastSevenAreKeptNewestFirstBesideTheFilesKeptAside) {
  std::ofstream(dir / "save.sqlite3.bad-20240301-090000") << "junk";
  std::ofstream(dir / "save.sqlite3.backup-notastamp") << "junk";
  std::ofstream(dir / "other.sqlite3.backup-20240301-090000") << "junk";
  for (int day = 1; day <= 9; ++day) {
    SaveAt(day);
    SaveBackups::Take(store, Day(day));
  }
  const auto list = SaveBackups::List(path);
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[0].file.filename(), "save.sqlite3.backup-20240309-120000");
  EXPECT_EQ(list[0].date, "2024-03-09 12:00:00");
  EXPECT_EQ(list[6].file.filename(), "save.sqlite3.backup-20240303-120000");
  EXPECT_TRUE(list[7].aside) << "files kept aside are listed and never pruned";
  EXPECT_TRUE(SaveBackups::TakenOn(path, Day(9, 23)));
  EXPECT_FALSE(SaveBackups::TakenOn(path, Day(10, 0)));

  // Each is a whole database of its own, readable without the save's log.
  const auto content = SaveBackups::Read(store, list[0].file);
  ASSERT_TRUE(content.readable) << content.why;
  EXPECT_EQ(content.stage, 9);
  EXPECT_DOUBLE_EQ(content.gold, 1500);
  EXPECT_FALSE(std::filesystem::exists(list[0].file.string() + "-wal"));
  EXPECT_FALSE(SaveBackups::Read(store, list[7].file).readable);

  // Two in one second get two names.
  SaveBackups::Take(store, Day(9));
  EXPECT_EQ(Names()[0], "save.sqlite3.backup-20240309-120000-2");
}

// The daily backup is written on another thread; whoever looks at the backups sees it whole,
// with the values of the moment it was taken, and a failure is told once.
TEST_F(SaveBackupsTest, ABackgroundBackupHoldsItsMomentAndIsSeenWholeOrItsFailureIsTold) {
  SaveBackups::TakeInBackground(store, Day(1));
  SaveAt(4);  // played on while it is written
  ASSERT_EQ(Names(), std::vector<std::string>{"save.sqlite3.backup-20240301-120000"});
  EXPECT_EQ(SaveBackups::Read(store, SaveBackups::List(path)[0].file).stage, 3);
  EXPECT_EQ(SaveBackups::BackgroundFailure(), "");

  SaveBackups::TakeInBackground(store, Day(1, 18));  // the day has its backup
  EXPECT_EQ(SaveBackups::List(path).size(), 1u);

  // A file in the way of the copy's temporary name.
  std::filesystem::create_directories(dir / "save.sqlite3.backup-20240302-120000.part" / "in-the-way");
  SaveBackups::TakeInBackground(store, Day(2));
  SaveBackups::Settle();
  EXPECT_NE(SaveBackups::BackgroundFailure().find("backup-20240302-120000"), std::string::npos);
  EXPECT_EQ(SaveBackups::BackgroundFailure(), "") << "told once";
  EXPECT_EQ(SaveBackups::List(path).size(), 1u);
}

// The game makes the writing thread before its frames; the backups it is handed come out the
// same, and stopping it waits for the last.
TEST_F(SaveBackupsTest, AWriterMadeBeforehandWritesTheBackgroundBackupsAndStopsAfterTheLast) {
  SaveBackups::StartWriter();
  SaveBackups::StartWriter();  // one is enough
  SaveBackups::TakeInBackground(store, Day(1));
  SaveAt(4);
  EXPECT_EQ(Names(), std::vector<std::string>{"save.sqlite3.backup-20240301-120000"});
  EXPECT_EQ(SaveBackups::Read(store, SaveBackups::List(path)[0].file).stage, 3);
  SaveBackups::TakeInBackground(store, Day(2));
  SaveBackups::StopWriter();
  EXPECT_EQ(SaveBackups::BackgroundFailure(), "");
  const auto list = SaveBackups::List(path);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(SaveBackups::Read(store, list[0].file).stage, 4);
  SaveBackups::TakeInBackground(store, Day(3));  // stopped: a thread of its own
  EXPECT_EQ(SaveBackups::List(path).size(), 3u);
}

TEST_F(SaveBackupsTest, RestoreBringsBackTheOlderSaveAndKeepsTheReplacedOne) {
  const auto older = SaveBackups::Take(store, Day(1));
  SaveAt(40);
  store.SetInt("Later", 1);  // a key the older save did not have goes with it
  const auto replaced = SaveBackups::Restore(store, older, Day(2));
  EXPECT_EQ(store.GetInt("Stage"), 3);
  EXPECT_FALSE(store.HasKey("Later"));
  ASSERT_FALSE(replaced.empty());
  EXPECT_EQ(SaveBackups::Read(store, replaced).stage, 40);
  EXPECT_EQ(Names().size(), 2u);
}

TEST_F(SaveBackupsTest, RestoringTheOldestOfSevenStillWorks) {
  for (int day = 1; day <= 7; ++day) SaveBackups::Take(store, Day(day));
  SaveAt(40);
  const auto oldest = SaveBackups::List(path).back().file;
  SaveBackups::Restore(store, oldest, Day(8));
  EXPECT_EQ(store.GetInt("Stage"), 3);
  EXPECT_EQ(Names().size(), SaveBackups::kKept);
}

TEST_F(SaveBackupsTest, ABackupThatCannotBeLoadedIsRefusedBeforeTheSaveIsTouched) {
  const auto good = SaveBackups::Take(store, Day(1));
  std::ofstream(dir / "save.sqlite3.bad-20240301-000000") << "SQLite format 3 and then nothing";
  {
    engine::SqliteStore noFirstSave(dir / "save.sqlite3.backup-20240302-000000");
    noFirstSave.SetInt("Stage", 90);
  }
  std::filesystem::copy_file(good, dir / "save.sqlite3.backup-20240303-000000");
  std::filesystem::resize_file(dir / "save.sqlite3.backup-20240303-000000", 1000);  // cut short
  SaveAt(40);
  const auto before = Names();
  for (const char* name : {"save.sqlite3.bad-20240301-000000", "save.sqlite3.backup-20240302-000000",
                           "save.sqlite3.backup-20240303-000000"}) {
    EXPECT_THROW(SaveBackups::Restore(store, dir / name, Day(4)), engine::StoreError) << name;
    EXPECT_EQ(store.GetInt("Stage"), 40) << name;
    EXPECT_EQ(Names(), before) << name << ": no backup of the save is made for a refused restore";
  }
}

}  // namespace
