/*
 * Raises the VIP tier by one per upgrade press and pays that tier's reward. OnUpgrade passes the
 * current Vip as the step to Upgrade, which updates the look, adds the step's values to
 * VipProperty and collects the spawned coins in spawned_ for SaveGrant. OnOpen rebuilds the same
 * look from Vip.
 */
#include "game/features/WindowsVIP.h"

#include <cmath>

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "game/features/AudioController.h"
#include "game/features/RewardPickups.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using GV = GameVariables;

// Row i leads from tier i to tier i + 1. The factors are increments that add up: the first entry
// gains 0.2, 0.5 and 1.0, so 1.7 after all three.
const std::array<WindowsVIP::Step, WindowsVIP::kTiers> WindowsVIP::kSteps{{
    {{0.2f, 1.0f, 0.05f, -0.05f, -0.05f}, 10, UltilG::K * 13, 10},
    {{0.5f, 1.0f, 0.1f, -0.1f, -0.1f}, 20, UltilG::K * 27, 20},
    {{1.0f, 1.0f, 0.2f, -0.2f, -0.2f}, 50, UltilG::K * 50, 50},
}};

WindowsVIP::WindowsVIP() {
  openSound = AudioController::effect_open_windows;
  closeSound = AudioController::effect_close_windows;
}

void WindowsVIP::Start() { Controller(); }

GameController* WindowsVIP::Controller() {
  if (!_gamecontroller) _gamecontroller.Reset(RewardPickups::FindController(scene()));
  return _gamecontroller.get();
}

void WindowsVIP::OnOpen() {
  // Tier 0 keeps the titles and awards as they were laid out.
  if (GV::Vip >= 3) SpentLook();
  if (GV::Vip >= 1) {
    // Tiers count from 1 and rows from 0: Vip 2 gives row 1, and a Vip above kTiers is held at the
    // last row.
    const int k = std::min(GV::Vip, kTiers) - 1;
    SetTitleVip(k);
    SetTitleAward(k);
  }
}

void WindowsVIP::SpentLook() {
  widgets::SetSprite(UI_BtnUp, kSpentLook);
  widgets::SetSprite(UI_BtnDown, kSpentLook);
}

void WindowsVIP::SetTitleVip(int k) {
  for (size_t i = 0; i < TitleVip.size(); ++i) widgets::Show(TitleVip[i], static_cast<int>(i) == k);
}

void WindowsVIP::SetTitleAward(int k) {
  // Awards pile up, unlike the titles: k = 1 shows rows 0 and 1 and hides row 2. Objects after the
  // third in a row are left alone.
  for (size_t i = 0; i < TitleAward.size(); ++i)
    for (size_t j = 0; j < TitleAward[i].Item.size() && j < 3; ++j) widgets::Show(TitleAward[i].Item[j], static_cast<int>(i) <= k);
}

void WindowsVIP::OnUpgrade() {
  if (closing() || GV::Vip < 0 || GV::Vip >= kTiers) return;
  Upgrade(GV::Vip);
  GV::m_RemoveAds = 1;
  RewardPickups::SaveGrant(scene(), Controller(), std::move(spawned_));
  // The contents of a moved-from list are not to be relied on; clearing it lets the next step
  // start empty.
  spawned_.clear();
}

void WindowsVIP::Upgrade(int step) {
  if (step < 0 || step >= kTiers) return;
  const Step& s = kSteps[static_cast<size_t>(step)];
  if (step == kTiers - 1) SpentLook();
  SetTitleVip(step);
  SetTitleAward(step);
  GV::Vip += 1;
  for (size_t i = 0; i < s.property.size(); ++i) {
    const float next = GV::VipProperty[i] + s.property[i];
    // The angel's wait and the special fights divide by entry 3: a step never takes it to 0.
    if (i == 3 && !(next > 0.0f)) continue;
    GV::VipProperty[i] = next;
  }
  SpawnJewel(s.jewel);
  SpawnGold(s.gold);
  SpawnCrystal(s.crystal);
}

void WindowsVIP::SpawnJewel(int total) {
  // Ten coins share the total by integer division; the steps' 10, 20 and 50 divide evenly into 1,
  // 2 and 5 each.
  RewardPickups::Coins(scene(), Controller(), Coin::kJewel, 10, total / 10, &spawned_);
}
void WindowsVIP::SpawnGold(double total) {
  // Divided as a double, so a fraction of gold per coin is kept.
  RewardPickups::Coins(scene(), Controller(), Coin::kGold, 20, total / 20, &spawned_);
}
void WindowsVIP::SpawnCrystal(int total) {
  RewardPickups::Coins(scene(), Controller(), Coin::kDiamond, 10, total / 10, &spawned_);
}

}  // namespace game
