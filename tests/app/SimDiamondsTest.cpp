// The greedy player's active skills, diamond shopping and achievements, through the real
// game's buttons.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "RunBinary.h"
#include "app/GameSession.h"
#include "app/SimAchievements.h"
#include "app/SimSkills.h"
#include "app/SimSpender.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/screens/UISkin.h"
#include "platform/scene/Scene.h"

namespace {

using game::GameVariables;
using HP = game::HeroProperties;
using PP = game::PlayerProperties;

// Runs the three helpers on a live session without the bot that taps, so the purchases and
// collections counted here come from them alone.
TEST(SimDiamonds, GreedyUnlocksLevelsAndPressesSkillsBuysSoulsAndCollects) {
  app::GameSession session(app::SessionConfig{});
  session.Step();
  GameVariables::Gold = 1e9;
  GameVariables::Jewel = 300;
  HP::HeroUnlock[0] = 1;
  HP::HeroLevel[0] = 5;
  // Unlock and level were written straight into the arrays, so the damage and price that follow
  // from them have to be worked out again.
  HP::RefreshDamageAndPrice(0);
  engine::Scene& scene = session.scene();
  app::SimSpender spender(scene, 8);
  app::SimSkills skills(scene);
  app::SimAchievements achievements(scene);
  // 2400 frames, 40 seconds at 60 a second. The helpers act before each step, so the game handles
  // their presses in that same frame.
  for (int f = 0; f < 60 * 40; ++f) {
    spender.BeforeFrame(1.0f / 60.0f);
    achievements.BeforeFrame(1.0f / 60.0f);
    skills.BeforeFrame();
    session.Step();
  }
  const app::SpendCounts& c = spender.counts();
  EXPECT_EQ(c.skillUnlocks, 6) << "a billion gold buys every skill";
  for (int unlocked : PP::PlayerSkinUnlock) EXPECT_EQ(unlocked, 1);
  EXPECT_GT(c.skillLevels, 0);
  EXPECT_GT(c.soulOffers, 0) << "hero 0's stars were bought with diamonds";
  // Checks the hero's records as well as the counter: a star counted but without effect would
  // leave the factor at 1.
  EXPECT_GT(HP::HeroArmyRankDamage[0], 1.0f);
  EXPECT_GT(c.diamondsSpent, 0);
  // Spending must stop at what is held, never going into debt.
  EXPECT_GE(GameVariables::Jewel, 0);
  EXPECT_GT(skills.presses(), 0);
  EXPECT_GT(achievements.collected(), 0) << "the gold held beats the coin goal many times";
  // Each collection pays 10 diamonds, so 3 of them would make 30.
  EXPECT_EQ(achievements.jewelPaid(), 10.0 * static_cast<double>(achievements.collected()));
}

// Both strategies must report the same keys and spend gold; only the count of skill presses has to
// be zero for one of them.
TEST(SimDiamonds, TheSkillsStrategyIsGreedyWithoutPressingSkillsAndBothReportCollections) {
  for (const char* strategy : {"greedy", "skills"}) {
    SCOPED_TRACE(strategy);
    const auto r = testing_app::RunTenfold(std::string("sim --seconds 150 --json --strategy ") + strategy);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    for (const char* key : {"skill_unlocks", "skill_levels", "stars_with_bought_souls", "skill_presses",
                            "achievements_collected", "achievement_diamonds"})
      EXPECT_TRUE(j.contains(key) && j[key].is_number()) << key;
    EXPECT_GT(j["achievements_collected"].get<int>(), 0);
    EXPECT_GT(j["player_levels"].get<int>(), 0) << "it spends";
    // The key is still reported, as 0, rather than left out.
    if (std::string(strategy) == "skills") EXPECT_EQ(j["skill_presses"].get<int>(), 0);
  }
}

}  // namespace
