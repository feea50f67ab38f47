// Backups as a player meets them: the game's own saves across days of play, and the save
// command that lists them and puts one back.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SaveCommand.h"
#include "game/core/GameVariables.h"
#include "game/features/WindowsBackups.h"
#include "game/persistence/SaveBackups.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/services/FakeClock.h"
#include "platform/services/RecordingNative.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

#include <fstream>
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

// An active object by its path, "Root/Child/...".
engine::GameObject* Active(GameSession& session, const std::string& path) {
  std::istringstream parts(path);
  std::string part;
  std::getline(parts, part, '/');
  engine::GameObject* obj = session.scene().Find(part);
  while (obj && std::getline(parts, part, '/')) obj = obj->FindChild(part);
  return obj && obj->activeInHierarchy() ? obj : nullptr;
}

void Press(GameSession& session, const std::string& name) {
  engine::GameObject* obj = Active(session, name);
  ASSERT_NE(obj, nullptr) << name;
  ASSERT_TRUE(obj->GetComponent<engine::Button>()->Click()) << name;
  for (int i = 0; i < 40; ++i) session.Step();  // past the gear's turn and the window's zoom
}

std::string Row(GameSession& session, int row) {
  return session.scene().Find("Row" + std::to_string(row))->GetComponent<engine::Label>()->text;
}

TEST(SaveBackupsSession, APlayerGoesBackToAnOlderDayFromTheOptions) {
  TempDir dir;
  app::SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  const auto save = dir / "save.sqlite3";
  GameSession session(config);
  auto* clock = dynamic_cast<engine::FakeClock*>(session.services().clock);
  ASSERT_NE(clock, nullptr);
  for (int day = 0; day < 3; ++day) {
    if (day > 0) clock->Advance(engine::TimeSpan::FromDays(1));
    GameVariables::Stage = 10 + day;
    for (int i = 0; i < 2 * 35; ++i) session.Step(0.5f);  // the day's autosaves make its backup
  }
  ASSERT_EQ(SaveBackups::List(save).size(), 3u);
  GameVariables::Stage = 20;  // played on since: not saved yet

  Press(session, "BtnSetting");
  Press(session, "BtnBackups");
  ASSERT_NE(Active(session, "UI_Backups"), nullptr);
  // Newest first, the date to the minute and the stage; no row beyond the copies.
  EXPECT_NE(Row(session, 0).find("  Stage 12"), std::string::npos) << Row(session, 0);
  EXPECT_EQ(Row(session, 0).size(), std::string("2026-12-24 05:12  Stage 12").size()) << Row(session, 0);
  EXPECT_NE(Row(session, 1).find("  Stage 11"), std::string::npos) << Row(session, 1);
  EXPECT_EQ(Row(session, 3), "");
  EXPECT_EQ(Active(session, "BtnRestore3"), nullptr);

  // A copy spoilt after the list was shown is refused: the player is told and nothing changes.
  const auto listed = SaveBackups::List(save);
  { std::ofstream(listed[2].file, std::ios::binary | std::ios::trunc) << "not a save"; }
  Press(session, "BtnRestore2");
  ASSERT_NE(Active(session, "UI_RestoreDialog"), nullptr);
  Press(session, "UI_RestoreDialog/Content/BtnOK");
  auto& native = dynamic_cast<engine::RecordingNative&>(session.native());
  ASSERT_EQ(native.alerts.size(), 1u);
  EXPECT_EQ(native.alerts[0].title, game::WindowsBackups::kRefusedTitle);
  EXPECT_EQ(GameVariables::Stage, 20);
  EXPECT_EQ(engine::SqliteStore(save).GetInt("Stage"), 20);  // saved before the try, and kept

  Press(session, "BtnRestore1");
  Press(session, "UI_RestoreDialog/Content/BtnOK");
  EXPECT_EQ(GameVariables::Stage, 11);
  // The scene was built again: the window is closed and the battle reads the older records.
  EXPECT_EQ(Active(session, "UI_Backups"), nullptr);
  EXPECT_EQ(native.alerts.size(), 1u);
  const auto after = SaveBackups::List(save);
  bool replacedKept = false;
  for (const auto& b : after) replacedKept |= SaveBackups::Read(*session.services().store, b.file).stage == 20;
  EXPECT_TRUE(replacedKept);
  for (int i = 0; i < 70; ++i) session.Step(0.5f);  // plays on and saves on the older day
  EXPECT_GE(engine::SqliteStore(save).GetInt("Stage"), 11);
  EXPECT_LT(engine::SqliteStore(save).GetInt("Stage"), 20);
}

TEST(SaveBackupsSession, AGameWithoutAFileShowsNoBackups) {
  GameSession session(app::SessionConfig{});
  Press(session, "BtnSetting");
  Press(session, "BtnBackups");
  ASSERT_NE(Active(session, "UI_Backups/Content/txtEmpty"), nullptr);
  EXPECT_EQ(Active(session, "UI_Backups/Content/txtEmpty")->GetComponent<engine::Label>()->text, game::WindowsBackups::kNoFile);
  EXPECT_EQ(Active(session, "BtnRestore0"), nullptr);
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
