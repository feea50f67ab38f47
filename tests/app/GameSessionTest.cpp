#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "game/battle/Enemy.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/features/AdsController.h"
#include "game/screens/UIHero.h"
#include "game/screens/UIPlayer.h"
#include "game/persistence/SavePrefs.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LocalAds.h"
#include "platform/services/SilentAudio.h"
#include "platform/services/SystemClock.h"
#include "platform/store/KilledChild.h"
#include "platform/store/TempDir.h"

#include <unistd.h>

#include <cmath>
#include <functional>

namespace {

using app::GameSession;
using app::SessionConfig;
using game::GameVariables;

void PlayFor(GameSession& session, app::SimBot& bot, double seconds) {
  for (double t = 0; t < seconds; t += GameSession::kFrame) {
    bot.BeforeFrame(GameSession::kFrame);
    session.Step();
  }
}

TEST(GameSession, TheStartUpScreenLeadsIntoTheBattle) {
  SessionConfig config;
  config.startupScreen = true;
  GameSession session(config);
  EXPECT_EQ(session.scene().activeSceneName(), "Loading");
  for (int i = 0; i < 170; ++i) session.Step();
  EXPECT_EQ(session.scene().activeSceneName(), "Loading") << "it waits its 3 s";
  for (int i = 0; i < 20; ++i) session.Step();
  EXPECT_EQ(session.scene().activeSceneName(), "GamePlay");
  EXPECT_NE(session.scene().FindWithTag("_GameController"), nullptr);
  // The ad component started on the start-up screen lives on, alone.
  int ads = 0;
  for (auto* o : session.scene().AllObjects()) ads += o->GetComponent<game::AdsController>() != nullptr;
  EXPECT_EQ(ads, 1);
  EXPECT_EQ(session.ads().AppId(), game::AdsController::kAppId);
}

// The load runs no Start: the battle's first routines are timed from the first frame.
TEST(GameSession, TheLoadedBattleStartsInTheFirstFrameNotAtTheLoad) {
  GameSession session(SessionConfig{});
  EXPECT_EQ(session.scene().FindWithTag(game::Enemy::kTag), nullptr);
  session.Step();
  EXPECT_NE(session.scene().FindWithTag(game::Enemy::kTag), nullptr);
}

TEST(GameSession, APlayedGameGoesOnWhereItStoppedAfterARestart) {
  TempDir dir;
  SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  int stage = 0, wave = 0, kills = 0;
  double gold = 0;
  {
    GameSession session(config);
    EXPECT_TRUE(session.newGame());
    app::SimBot bot(session.scene(), 8);
    PlayFor(session, bot, 60);
    session.Quit();
    stage = GameVariables::Stage;
    wave = GameVariables::Wave;
    kills = GameVariables::MonsterKilled;
    gold = GameVariables::Gold;
    ASSERT_GT(kills, 0);
  }
  GameVariables::ResetToDefaults();
  GameSession again(config);
  EXPECT_FALSE(again.newGame());
  EXPECT_EQ(GameVariables::Stage, stage);
  EXPECT_EQ(GameVariables::Wave, wave);
  EXPECT_EQ(GameVariables::MonsterKilled, kills);
  EXPECT_DOUBLE_EQ(GameVariables::Gold, gold);
  EXPECT_EQ(GameVariables::TutorialIndex, 14) << "the skipped tutorial stays skipped";
}

TEST(GameSession, ASimulatedGameOnARealSaveKeepsTheRealDate) {
  // Its time of leaving is stamped into the save: a day in the past would pay the window
  // years of offline gold.
  TempDir dir;
  SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  {
    GameSession onSave(config);
    const double apart = (onSave.services().clock->Now() - engine::SystemClock().Now()).TotalSeconds();
    EXPECT_LT(std::abs(apart), 60.0);
  }
  GameSession inMemory(SessionConfig{});  // a seed plays the same game on any day
  EXPECT_EQ(inMemory.services().clock->Now().Ticks(), engine::FakeClock().Now().Ticks());
}

template <class Row>
Row* FindRow(engine::Scene& scene, int hero = -1) {
  for (engine::GameObject* o : scene.AllObjects())
    if (auto* row = o->GetComponent<Row>()) {
      if constexpr (std::is_same_v<Row, game::UIHero>)
        if (row->heroID != hero) continue;
      return row;
    }
  return nullptr;
}

// A purchase is in the store as soon as anything reads it, though it is written at the frame's end.
TEST(GameSession, EveryPurchaseIsSavedAtOnce) {
  GameSession session(SessionConfig{});
  session.Step();
  engine::SettingsStore& store = *session.services().store;
  auto* player = FindRow<game::UIPlayer>(session.scene());
  auto* hero = FindRow<game::UIHero>(session.scene(), 3);
  ASSERT_TRUE(player && hero);

  GameVariables::Gold = 1e9;
  GameVariables::Diamond = 10;
  player->OnClickUpgradePlayer();
  EXPECT_EQ(store.GetString("PlayerLevel"), "2");

  game::SavePrefs saved(store, [](const std::string&) {});
  game::HeroProperties::HeroSoul[3] = 10;
  hero->OnClickHeroUpgrade();  // ten souls hire the hero
  EXPECT_EQ(saved.GetIntArray("HeroUnlock").value_or(std::vector<int>(30)).at(3), 1);
  hero->OnClickHeroUpgrade();  // a level for gold and a crystal
  EXPECT_EQ(saved.GetIntArray("HeroLevel").value_or(std::vector<int>(30)).at(3), 2);
  EXPECT_EQ(saved.GetDouble("Diamond"), GameVariables::Diamond);
}

// Plays a session on config's save in a forked child, killed once `play` has returned: the save
// is then what a kill at that moment leaves.
void PlayThenKill(const SessionConfig& config, const std::function<void(GameSession&)>& play) {
  KilledChild child([&](int out) {
    GameSession session(config);
    play(session);
    const char done = 1;
    if (write(out, &done, 1) != 1) _exit(3);
    for (;;) pause();
  });
  char done = 0;
  ASSERT_EQ(read(child.fd(), &done, 1), 1);
  const int status = child.Kill();
  ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
}

// Two purchases, then the game is killed right after the frame they were made in: both are on
// the disk.
TEST(GameSession, APurchaseSurvivesAKillAtTheEndOfItsFrame) {
  TempDir dir;
  SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  ASSERT_NO_FATAL_FAILURE(PlayThenKill(config, [](GameSession& session) {
    session.Step();
    auto* player = FindRow<game::UIPlayer>(session.scene());
    if (!player) _exit(2);
    GameVariables::Gold = 1e9;
    player->OnClickUpgradePlayer();
    player->OnClickUpgradePlayer();
    session.Step();
  }));
  engine::SqliteStore store(dir / "save.sqlite3");
  EXPECT_EQ(store.GetString("PlayerLevel"), "3");
}

// A new day refills the boss fights at the first frame; a game killed right after it has them
// on the next start, not the day without its fights.
TEST(GameSession, ANewDaysBossFightsSurviveAKillAfterTheFirstFrame) {
  TempDir dir;
  SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  {
    GameSession first(config);
    first.Step();
    first.Quit();
  }
  {
    engine::SqliteStore store(*config.storePath);
    store.SetInt("DaySave", 400);  // no day of a year: the next start is a new day
    store.SetInt("BossFight", 0);
  }
  ASSERT_NO_FATAL_FAILURE(PlayThenKill(config, [](GameSession& session) { session.Step(); }));
  engine::SqliteStore store(*config.storePath);
  game::SavePrefs prefs(store);
  EXPECT_NE(prefs.GetInt("DaySave"), 400) << "the new day was taken";
  EXPECT_EQ(prefs.GetInt("BossFight"), 3);
}

// Two hours of game time played in seconds: the time of leaving is still the real one, or the
// player's next real start would find a negative absence and be offered nothing.
TEST(GameSession, ASimulatedGameOnARealSaveLeavesAtTheRealTime) {
  TempDir dir;
  SessionConfig config;
  config.storePath = dir / "save.sqlite3";
  {
    GameSession session(config);
    session.Step();
    dynamic_cast<engine::FakeClock&>(*session.services().clock).AdvanceSeconds(7200);
    session.Quit();
  }
  engine::SqliteStore store(dir / "save.sqlite3");
  game::SavePrefs prefs(store, [](const std::string&) {});
  const auto stamp = prefs.GetStamp("OfflineGold");
  ASSERT_TRUE(stamp);
  const engine::SystemClock real;
  const auto left = real.FromBinary(*stamp);
  ASSERT_TRUE(left);
  EXPECT_LT(std::abs((real.Now() - *left).TotalSeconds()), 60.0);
}

// A sim of 10^7 seconds must run in flat memory: the session's silent sound keeps no names.
TEST(GameSession, TheSilentSoundOfASessionKeepsNothingPerSound) {
  GameSession session(SessionConfig{});
  app::SimBot bot(session.scene(), 8);
  PlayFor(session, bot, 20);
  auto* audio = dynamic_cast<engine::SilentAudio*>(session.services().audio);
  ASSERT_NE(audio, nullptr);
  EXPECT_GT(audio->Played(), 0);
  EXPECT_TRUE(audio->Sounds().empty());
}

TEST(GameSession, AToolRefusesASaveThatCannotBeOpened) {
  SessionConfig config;
  config.storePath = "/dev/null/save.sqlite3";
  config.storeMustOpen = true;
  EXPECT_THROW(GameSession session(config), app::SaveUnavailable);
  config.storeMustOpen = false;  // the window plays on in memory instead
  GameSession session(config);
  EXPECT_FALSE(session.notice().empty());
}

}  // namespace

// The simulator and the benchmarks count the ads themselves; the window's player still sees
// their traces, also after a quiet session in the same process.
TEST(GameSession, AQuietSessionKeepsTheAdsTracesOffOnlyWhileItLasts) {
  auto tracesOfTenSeconds = [](bool traces) {
    SessionConfig config;
    config.adTraces = traces;
    testing::internal::CaptureStderr();
    {
      GameSession session(config);
      for (int i = 0; i < 600; ++i) session.Step();
    }
    return testing::internal::GetCapturedStderr();
  };
  EXPECT_EQ(tracesOfTenSeconds(false).find("Ads:"), std::string::npos);
  EXPECT_NE(tracesOfTenSeconds(true).find("Ads: rewarded video loaded"), std::string::npos);
}
