// The greedy bot's diamonds at the bank and the boxes, in the real game session.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "app/SimShopper.h"
#include "app/SimSpender.h"
#include "game/core/GameVariables.h"
#include "game/features/WindowsUI30.h"
#include "game/features/WindowsUI50.h"
#include "platform/scene/Scene.h"

namespace {

using game::GameVariables;

// What one run leaves for the checks, copied out because the shopper and the session are gone when
// Play returns.
struct ShopRun {
  app::ShopCounts shopped;
  bool windowLeftOpen = false;
};

// Runs bot, spender and shopper together for the given seconds, then the shopper alone, and last
// looks for a shop window still open. The game's static values outlive the session, so a test can
// read Vip or m_RemoveAds after the call.
ShopRun Play(bool paying, double jewel, double seconds) {
  app::FreshRecords();
  GameVariables::TutorialIndex = 14;
  app::GameSession session(app::SessionConfig{});
  // Set after the session is built, so this amount stands whatever the start of the session did to
  // the records.
  GameVariables::Jewel = jewel;
  ShopRun run;
  {
    app::SimBot bot(session.scene(), 8);
    app::SimSpender spender(session.scene(), 8);
    app::SimShopper shopper(session.scene(), 8, paying);
    const auto frames = static_cast<long long>(seconds * 60);
    for (long long f = 0; f < frames; ++f) {
      bot.BeforeFrame(app::GameSession::kFrame);
      spender.BeforeFrame(app::GameSession::kFrame);
      // Read after the bot and the spender have acted, so a drop can only be the shopper's own
      // spending.
      const double before = GameVariables::Jewel;
      shopper.BeforeFrame(app::GameSession::kFrame);
      // Never spent below what it keeps for the next rank-up and skill level.
      if (!paying && GameVariables::Jewel < before) {
        EXPECT_GE(GameVariables::Jewel, shopper.Reserve());
      }
      session.Step();
    }
    // Copied before the extra trips, so what they buy does not count.
    run.shopped = shopper.counts();
    // A trip after the last prize closes the box window again.
    for (int trip = 0; trip < 3; ++trip) {
      for (int f = 0; f < 120; ++f) {
        shopper.BeforeFrame(app::GameSession::kFrame);
        session.Step();
      }
    }
    for (engine::GameObject* o : session.scene().AllObjects())
      if (!o->pendingDestroy() && o->activeInHierarchy() &&
          (o->name == "UI_EggBeater" || o->GetComponent<game::WindowsUI30>() || o->GetComponent<game::WindowsUI50>()))
        run.windowLeftOpen = true;
  }
  return run;
}

TEST(SimShopper, SpendsSpareDiamondsButNeverPaysMoney) {
  const ShopRun run = Play(false, 2000, 120);
  EXPECT_GT(run.shopped.goldExchanges, 0);
  EXPECT_GT(run.shopped.goldExchanges + run.shopped.smallBoxes + run.shopped.bigBoxes, 1);
  EXPECT_EQ(run.shopped.packs, 0);
  EXPECT_EQ(run.shopped.vipSteps, 0);
  EXPECT_EQ(GameVariables::Vip, 0);
  EXPECT_EQ(GameVariables::m_RemoveAds, 0);
  EXPECT_FALSE(run.windowLeftOpen) << "a window left open would swallow the bot's taps";
}

TEST(SimShopper, APayingPlayerTakesTheVipTiersAndPacks) {
  // Starting with no diamonds, the tiers and packs have to come from paying.
  const ShopRun run = Play(true, 0, 30);
  EXPECT_EQ(run.shopped.vipSteps, 3);
  EXPECT_EQ(GameVariables::Vip, 3);
  EXPECT_GT(run.shopped.packs, 0);
  EXPECT_EQ(GameVariables::m_RemoveAds, 1);
}

}  // namespace
