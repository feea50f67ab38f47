/*
 * Rebuilds the character's damage, the price of the next level and the row's texts from the player
 * level, so opening, loading and buying share one calculation. A purchase pays, raises the level,
 * recalculates and then saves. Each frame compares the gold with the stored price to choose the
 * badge and button look.
 */
#include "game/screens/UIPlayer.h"

#include <cmath>

#include "game/battle/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/Widgets.h"

namespace game {

using namespace widgets;
using PP = PlayerProperties;

double UIPlayer::GetPlayerDamage() { return Player::GetDamagePlayer(); }
double UIPlayer::GetDamagePercentDPS() { return Player::GetDamagePercentDPS(); }

// Raises no level itself, so repeated calls at one level give the same result. At level 1 the
// damage is 1.05, the price 5.795 and the increase 2 * 1.05^2 - 1.05 = 1.155.
void UIPlayer::UpgradePlayer() {
  const double L = PP::PlayerLevel;
  PP::PlayerDamage = L * std::pow(1.05, L);
  PP::PlayerPrice = 5.0 * std::pow(1.159, L);
  damageIncrease = (L + 1) * std::pow(1.05, L + 1) - PP::PlayerDamage;
  SetText(TxtPlayerLevel, "<#add8e6ff>Lv.</color> <#ffff00ff>" + Plain(L) + "</color>");
  SetText(TxtPlayerDamageIncrease, "+" + UltilG::DoubleConvert(damageIncrease, 1) + " Dmg");
  SetText(TxtPlayerPrice, UltilG::DoubleConvert(PP::PlayerPrice, 2));
}

void UIPlayer::Update(float) {
  const bool ok = GameVariables::Gold >= PP::PlayerPrice;
  Show(Notifi_Player, ok);
  SetSprite(BtnUpSprite, ok ? "ui_btn_blue_normal" : "ui_btn_disabled");
  SetSprite(BtnDownSprite, ok ? "ui_btn_blue_activity" : "ui_btn_disabled");
  damageLabel_.Show(TxtPlayerDamage, PP::PlayerDamage, [](double v) {
    return "<#add8e6ff>Damage:</color> <#ffa500ff>" + UltilG::DoubleConvert(v, 2) + "</color>";
  });
}

void UIPlayer::OnClickUpgradePlayer() {
  if (GameVariables::Gold < PP::PlayerPrice) return;
  GameVariables::Gold -= PP::PlayerPrice;
  if (GameVariables::TutorialIndex == 2) EventManager::FireCloseTutorialListener();
  // The old price must be paid before this point, as the recalculation overwrites it.
  PP::PlayerLevel += 1;
  UpgradePlayer();
  LifeCycleGame::SaveNow();
  // Run by the character, so the aura it shows ends with it even if this panel closes first.
  if (auto* player = PlayerScript.get()) player->StartRoutine(player->Buff_Level());
}

}  // namespace game
