// Grants of the bank and the VIP window are in the save at once, and what they pay is in it
// once it has landed: a crash in between keeps the charge and the switch, never only the charge.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "game/core/GameVariables.h"
#include "game/features/WindowsBank.h"
#include "game/features/WindowsVIP.h"
#include "game/persistence/SavePrefs.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"

namespace {

using app::GameSession;
using game::GameVariables;

TEST(ShopSave, GrantsAreSavedAtOnceAndAgainWhenTheyHaveLanded) {
  app::FreshRecords();
  GameSession session(app::SessionConfig{});
  session.Step();
  game::SavePrefs saved(*session.services().store, [](const std::string&) {});
  game::WindowsBank* bank = nullptr;
  for (engine::GameObject* o : session.scene().AllObjects())
    if (auto* b = o->GetComponent<game::WindowsBank>()) bank = b;
  ASSERT_NE(bank, nullptr);
  auto land = [&] {
    for (int i = 0; i < 6 * 60; ++i) session.Step();
  };

  GameVariables::Jewel = 100;
  GameVariables::Gold = 0;
  bank->OnClickChange1();
  EXPECT_EQ(saved.GetDouble("Jewel"), 0.0) << "the charge at once";
  EXPECT_EQ(saved.GetDouble("Gold"), 0.0);
  land();
  EXPECT_GT(GameVariables::Gold, 0.0);
  EXPECT_EQ(saved.GetDouble("Gold"), GameVariables::Gold) << "the gold once it has landed";

  bank->OnClickPack(1);
  EXPECT_EQ(saved.GetInt("Ads"), 1);
  land();
  EXPECT_EQ(saved.GetDouble("Jewel"), 540.0);

  // The VIP window saves its step the same way.
  for (engine::GameObject* o : session.scene().AllObjects())
    if (auto* vip = o->GetComponent<game::WindowsVIP>()) {
      o->SetActive(true);
      vip->OnUpgrade();
    }
  EXPECT_EQ(saved.GetInt("Vip"), 1);
  land();
  EXPECT_EQ(saved.GetDouble("Jewel"), 550.0);
  EXPECT_EQ(saved.GetDouble("Diamond"), GameVariables::Diamond);
}

}  // namespace
