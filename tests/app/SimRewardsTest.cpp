// The greedy player's free rewards, taken through the game's own buttons.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SimCommand.h"
#include "app/SimRewards.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/SavePrefs.h"
#include "game/screens/UIController.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemClock.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

namespace {

using game::GameVariables;

TEST(SimRewards, TakesFreeGiftsTheCalendarAndARobotWhenDiamondsHaveNoBetterUse) {
  app::GameSession session(app::SessionConfig{});
  GameVariables::NormalTime = 2;
  GameVariables::SpecialTime = 2;
  app::SimRewards rewards(session.scene());
  const auto play = [&](double seconds) {
    // The rewards act before the step, so the frame that follows already handles what they
    // pressed.
    for (double t = 0; t < seconds; t += app::GameSession::kFrame) {
      rewards.BeforeFrame(app::GameSession::kFrame);
      session.Step();
    }
  };
  play(10);
  // Held by reference, so the checks after the later plays read the counts as they stand then.
  const app::RewardCounts& c = rewards.counts();
  EXPECT_EQ(c.gifts, 2) << "both gifts, each once";
  // A gift gives a hero or ten souls. Dividing the souls by 10 brings both to one unit: one hero
  // and 10 souls make 1 + 1 = 2 gifts.
  EXPECT_EQ(c.giftHeroes + c.giftSouls / 10, 2) << "and the heroes they showed";
  EXPECT_EQ(GameVariables::NormalTime, 10800 - 1 - 7) << "opened at the look 3 s in, then counting";
  EXPECT_EQ(c.calendarDays, 1);
  EXPECT_EQ(c.calendarDiamond, 50) << "the game in memory starts on a Monday";
  EXPECT_EQ(c.robots, 0) << "50 diamonds rent no robot";
  EXPECT_FALSE(game::UIController::_bSlider) << "the panel is left shut";

  GameVariables::Jewel = 1000;
  play(4);
  EXPECT_EQ(c.robots, 1);
  EXPECT_EQ(c.robotDiamond, 1000) << "the biggest one it can pay for";
  EXPECT_GT(GameVariables::AutoTime[2], 0);
  EXPECT_TRUE(game::PlayerProperties::isAuto);
  // Topped up again, so a lack of diamonds cannot be the reason that no second robot is rented.
  GameVariables::Jewel = 1000;
  play(4);
  EXPECT_EQ(c.robots, 1) << "one robot at a time";
  EXPECT_EQ(c.calendarDays, 1) << "one calendar reward a day";
}

TEST(SimRewards, ASecondRunOnASaveLeftEarlierCollectsTheOfflineGold) {
  TempDir dir;
  app::SimOptions o;
  o.seconds = 20;
  o.store = (dir / "save.sqlite3").string();
  o.progress = false;
  const app::SimReport first = app::PlaySim(o);
  EXPECT_EQ(first.rewards.offline, 0) << "a new game has no time away";
  {
    // The store lives in its own scope, so it is closed before the second run opens the same file.
    // Moving the stamp 67 minutes back gives that run time away without any waiting.
    engine::SqliteStore store(*o.store);
    game::SavePrefs(store).SetStamp("OfflineGold",
                                    (engine::SystemClock().Now() - engine::TimeSpan::FromMinutes(67)).ToBinary());
  }
  // The options are unchanged, so this run differs from the first only by what was saved and by
  // the moved stamp.
  const app::SimReport second = app::PlaySim(o);
  EXPECT_EQ(second.rewards.offline, 1);
  EXPECT_GT(second.rewards.offlineGold, 0);
  EXPECT_EQ(second.rewards.calendarDays, 0) << "today's reward went to the first run";
}

}  // namespace
