// The statistics as the player meets them: counted while the real game plays, saved beside the
// progress, shown on the panel's third tab.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "game/battle/Player.h"
#include "game/core/GameStatistics.h"
#include "game/core/GameVariables.h"
#include "game/persistence/SaveLayout.h"
#include "game/screens/UIController.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/scene/Scene.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

namespace {

using app::GameSession;
using game::GameStatistics;
using game::GameVariables;

// The bot acts before each step, so its presses belong to the frame that follows.
void Play(GameSession& session, app::SimBot& bot, double seconds) {
  for (double t = 0; t < seconds; t += GameSession::kFrame) {
    bot.BeforeFrame(GameSession::kFrame);
    session.Step();
  }
}

// Gives "(none)" for a missing object as well as a missing label, so a check fails with a readable
// text instead of following a null pointer.
std::string LabelOf(engine::Scene& scene, const char* name) {
  auto* obj = scene.Find(name);
  auto* label = obj ? obj->GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "(none)";
}

TEST(StatisticsSession, CountedWhileThePlayerPlaysSavedAndShownOnTheThirdTab) {
  TempDir dir;
  app::SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  // Kept outside the sessions, to compare the count of the first with what the file and the second
  // one hold.
  int crits = 0;
  {
    GameSession session(config);
    app::SimBot bot(session.scene(), 8);
    Play(session, bot, 90);
    EXPECT_GE(GameStatistics::PlaySeconds, 89);
    EXPECT_EQ(GameStatistics::CriticalHits, game::Player::TotalCriticalHits);
    EXPECT_GT(GameStatistics::CriticalHits, 0);
    EXPECT_GE(GameStatistics::GoldEarned, GameVariables::Gold) << "spent gold was earned first";
    EXPECT_EQ(GameStatistics::BestStage, GameVariables::Stage);

    // What a purchase spends and a reward pays, told apart.
    GameVariables::Diamond += 50;
    // A step follows each change, so the frames see a gain of 50 and then a loss of 20. Without
    // this one they would see a single gain of 30.
    session.Step();
    GameVariables::Diamond -= 20;
    session.Step();
    EXPECT_DOUBLE_EQ(GameStatistics::DiamondSpent, 20);
    // Only a lower bound, because the play before may have earned diamonds too; the amount spent
    // is exact.
    EXPECT_GE(GameStatistics::DiamondEarned, 50);

    // The tab, through its button.
    auto& hud = *session.scene().FindWithTag(game::UIController::kTag)->GetComponent<game::UIController>();
    hud.onClickOutSlider();
    ASSERT_TRUE(session.scene().Find("Tab2")->GetComponent<engine::Button>()->Click());
    session.Step();
    EXPECT_TRUE(session.scene().Find("Statistics")->activeInHierarchy());
    const std::string names = LabelOf(session.scene(), "Txt_Names");
    const std::string values = LabelOf(session.scene(), "Txt_Values");
    // rfind at position 0 finding 0 means that the text starts with these lines.
    EXPECT_EQ(names.rfind("Time played\nTaps\nCritical hits\nKills\nBosses\nBest stage\nGold earned\n", 0), 0u) << names;
    // The line breaks on both sides make the count match a whole line, not digits inside a longer
    // number.
    EXPECT_NE(values.find("\n" + std::to_string(GameVariables::TapCount) + "\n"), std::string::npos) << values;
    EXPECT_NE(values.find("1 min"), std::string::npos) << values;
    EXPECT_NE(LabelOf(session.scene(), "Txt_Chart").find("after the first hour"), std::string::npos);
    crits = GameStatistics::CriticalHits;
    // Quit and the end of the scope come before the file is opened below, so the save is written
    // and the session no longer holds it.
    session.Quit();
  }
  {
    engine::SqliteStore save(dir / "save.sqlite3");
    EXPECT_EQ(save.GetInt("StatCriticalHits"), crits);
  }
  // The counters are static and would still hold the old values. Once cleared, they can match
  // again only by being loaded.
  GameStatistics::ResetToDefaults();
  {
    GameSession again(config);
    EXPECT_EQ(GameStatistics::CriticalHits, crits) << "loaded back";
    // An hour of play ends: its stage goes into the chart.
    GameStatistics::PlaySeconds = 3599;
    GameVariables::Stage = 7;
    for (int i = 0; i < 70; ++i) again.Step();
    EXPECT_EQ(GameStatistics::HoursRecorded(), 1);
    EXPECT_EQ(GameStatistics::StageByHour[0], 7);
    again.Step(0.5f);  // the tab refreshes twice a second
    again.Step(0.5f);
    again.Quit();
  }

  // A save of an older build, without the statistics, loads whole and starts them at zero.
  {
    engine::SqliteStore save(dir / "save.sqlite3");
    // In one transaction, so the statistics leave the save together.
    save.Transaction([&] {
      for (const auto& e : game::SaveLayout::StatisticsKeys()) save.DeleteKey(e.key);
    });
  }
  // Cleared for the same reason as above: stage 7 must come from the file.
  GameVariables::ResetToDefaults();
  GameSession older(config);
  EXPECT_EQ(GameVariables::Stage, 7);
  EXPECT_EQ(GameStatistics::CriticalHits, 0);
  // Its key was deleted too, so the best stage starts from the loaded stage instead of zero.
  EXPECT_EQ(GameStatistics::BestStage, 7);
  EXPECT_TRUE(older.notice().empty()) << older.notice();
}

TEST(GameStatistics, TheChartKeepsTheLastHoursOldestFirst) {
  GameStatistics::ResetToDefaults();
  // Two hours more than the chart holds, with stages from 101 on. The first two, 101 and 102, drop
  // out, so the front is 103.
  for (int h = 1; h <= GameStatistics::kHours + 2; ++h) {
    // The time is set to the end of hour h before that hour is closed, for example 10,800 for the
    // third.
    GameStatistics::PlaySeconds = h * 3600;
    GameStatistics::EndHour(100 + h);
  }
  EXPECT_EQ(GameStatistics::HoursRecorded(), GameStatistics::kHours);
  EXPECT_EQ(GameStatistics::StageByHour.front(), 103);
  EXPECT_EQ(GameStatistics::StageByHour.back(), 100 + GameStatistics::kHours + 2);
  // Leaves the static counters at their defaults for the tests that run after this one.
  GameStatistics::ResetToDefaults();
}

}  // namespace
