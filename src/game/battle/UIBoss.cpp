/*
 * Starts a special fight if none is running and an attempt can be paid for. Both checks come
 * before anything is spent, and BossFight attempts are used up first, with VipProperty[1] as the
 * reserve.
 */
#include "game/battle/UIBoss.h"

#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/battle/StageBalance.h"
#include "game/core/GameVariables.h"
#include "platform/scene/Scene.h"

namespace game {

double UIBoss::Calc_EnemyHealth() const { return StageBalance::SpecialFightHealth(_Stage); }

void UIBoss::OnClickFight(engine::GameObject& item) {
  GameController* controller = _GameController.get();
  if (!controller || controller->isFight) return;
  // The cast drops fractions, so 0.9 does not count as an attempt; with BossFight at 0 and a
  // reserve of 2, one fight leaves 1.
  const bool reserve = static_cast<int>(GameVariables::VipProperty[1]) >= 1;
  if (GameVariables::BossFight < 1 && !reserve) return;
  if (GameVariables::BossFight < 1)
    GameVariables::VipProperty[1] -= 1;
  else
    GameVariables::BossFight -= 1;
  if (SceneSpcBg) scene().Instantiate(*SceneSpcBg, glm::vec3(0.0f));
  controller->ChangeBackground(GameController::kSpecialFightBackground);
  controller->SpawnEnemyBoss(EnemyID, Calc_EnemyHealth());
  if (controller->seams.onClickOutSlider) controller->seams.onClickOutSlider();
  if (auto* idx = item.GetComponent<Index>()) GameVariables::BossIndex = idx->index;
}

}  // namespace game
