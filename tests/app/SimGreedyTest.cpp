#include <gtest/gtest.h>

#include <cmath>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "app/SimSpender.h"
#include "game/content/GamePlayScene.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Random.h"
#include "platform/services/RecordingNative.h"
#include "platform/services/Services.h"
#include "platform/services/SilentAudio.h"
#include "platform/store/MemoryStore.h"

namespace {

struct Outcome {
  int stage = 0;
  app::SpendCounts bought;
};

// The battle scene played by the bot for a stretch of game time, spending or not.
Outcome Play(bool greedy, double seconds, std::uint64_t seed) {
  app::FreshRecords();
  game::GameVariables::TutorialIndex = 14;
  // The level-1 tap damage the character's level row sets, for a scene that may have none.
  game::PlayerProperties::PlayerDamage = 1.05;
  engine::FakeClock clock;
  engine::Random random(seed);
  engine::SilentAudio audio;
  engine::LocalAds ads;
  engine::RecordingNative native;
  engine::MemoryStore store;
  engine::Services services{&clock, &random, &audio, &ads, &native, &store};
  Outcome run;
  {
    auto scene = std::make_unique<engine::Scene>(&services);
    game::BuildGamePlayScene(*scene);
    app::SimBot bot(*scene, 8);
    app::SimSpender spender(*scene, 8);
    constexpr float kFrame = 1.0f / 60.0f;
    const auto frames = static_cast<long long>(std::ceil(seconds / kFrame));
    for (long long f = 0; f < frames; ++f) {
      bot.BeforeFrame(kFrame);
      if (greedy) spender.BeforeFrame(kFrame);
      scene->Step(kFrame);
      clock.AdvanceSeconds(kFrame);
    }
    run.bought = spender.counts();
    scene.reset();  // before the bot, whose listeners the enemies hold
  }
  run.stage = game::GameVariables::Stage;
  game::EventManager::ClearAll();
  return run;
}

TEST(SimGreedy, SpendingGoldOnDamageGoesFurtherThanTappingAlone) {
  const Outcome tapOnly = Play(false, 90, 7);
  const Outcome greedy = Play(true, 90, 7);
  EXPECT_EQ(tapOnly.bought.playerLevels, 0);
  EXPECT_GT(greedy.bought.playerLevels, 0);
  EXPECT_GT(greedy.stage, tapOnly.stage);
}

}  // namespace
