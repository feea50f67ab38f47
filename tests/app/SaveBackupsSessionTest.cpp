// Backups as a player meets them: the game's own saves across days of play, and the save
// command that lists them and puts one back.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SaveCommand.h"
#include "game/core/GameVariables.h"
#include "game/persistence/SaveBackups.h"
#include "platform/services/FakeClock.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

#include <sstream>

namespace {

using app::GameSession;
using game::GameVariables;
using game::SaveBackups;

int Save(const app::SaveCommandArgs& args, std::string& out, std::string& err) {
  std::ostringstream o, e;
  const int code = app::RunSave(args, o, e);
  out = o.str();
  err = e.str();
  return code;
}

TEST(SaveBackupsSession, AWeekOfDaysOfPlayLeavesSevenBackupsAndRestoreBringsBackAnOlderStage) {
  TempDir dir;
  app::SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  {
    GameSession session(config);
    // The simulated game keeps its own clock, which runs with game time; a day of it is skipped
    // at once here, then the game plays on until its autosave.
    auto* clock = dynamic_cast<engine::FakeClock*>(session.services().clock);
    ASSERT_NE(clock, nullptr);
    for (int day = 0; day < 9; ++day) {
      if (day > 0) clock->Advance(engine::TimeSpan::FromDays(1));
      GameVariables::Stage = 10 + day;
      for (int i = 0; i < 2 * 35; ++i) session.Step(0.5f);  // one autosave, and a second one that day
    }
    const auto week = SaveBackups::List(dir / "save.sqlite3");
    ASSERT_EQ(week.size(), SaveBackups::kKept);
    EXPECT_EQ(SaveBackups::Read(*session.services().store, week.front().file).stage, 18);
    EXPECT_EQ(SaveBackups::Read(*session.services().store, week.back().file).stage, 12);
    // It leaves at the real time, days behind its own clock: that day gets its backup too,
    // and it is kept although its name is the oldest.
    session.Quit();
  }
  const auto list = SaveBackups::List(dir / "save.sqlite3");
  ASSERT_EQ(list.size(), SaveBackups::kKept);
  engine::SqliteStore save(dir / "save.sqlite3");
  EXPECT_EQ(SaveBackups::Read(save, list.back().file).stage, 18);
  const auto older = list[list.size() - 2];
  ASSERT_EQ(SaveBackups::Read(save, older.file).stage, 13);

  std::string out, err;
  const std::string store = (dir / "save.sqlite3").string();
  ASSERT_EQ(Save({.store = store, .action = "backups"}, out, err), 0) << err;
  EXPECT_EQ(out.rfind(list.front().file.filename().string() + "  ", 0), 0u) << out;
  EXPECT_NE(out.find("stage 13"), std::string::npos) << out;

  // Names are only those listed: a path or the save itself is refused and nothing changes.
  for (const std::string& name : std::vector<std::string>{"../save.sqlite3", "save.sqlite3", list.front().file.string(), ""}) {
    EXPECT_EQ(Save({.store = store, .action = "restore", .name = name}, out, err), 1) << name;
    EXPECT_NE(err.find("no backup named"), std::string::npos) << err;
  }
  EXPECT_EQ(SaveBackups::List(dir / "save.sqlite3").size(), SaveBackups::kKept);

  ASSERT_EQ(Save({.store = store, .action = "restore", .name = older.file.filename().string()}, out, err), 0) << err;
  EXPECT_EQ(save.GetInt("Stage"), 13);
  ASSERT_EQ(SaveBackups::List(dir / "save.sqlite3").size(), SaveBackups::kKept);
  // The tool names the backup by the wall clock, which is days behind the game's: that backup
  // is kept all the same.
  const std::string said = "the save it replaced is ";
  ASSERT_NE(out.find(said), std::string::npos) << out;
  const std::string replaced = out.substr(out.find(said) + said.size(), out.size() - out.find(said) - said.size() - 1);
  EXPECT_EQ(SaveBackups::Read(save, dir / replaced).stage, 18) << out;

  GameVariables::ResetToDefaults();
  GameSession again(config);
  EXPECT_EQ(GameVariables::Stage, 13);
}

}  // namespace
