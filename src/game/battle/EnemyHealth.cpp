/*
 * Shows an enemy's health as a clipped bar and a text. A reset fills both, each surviving hit
 * lowers them and death empties them. The bar's clip x is itself the running total, so a new enemy
 * needs a reset before its first hit.
 */
#include "game/battle/EnemyHealth.h"

#include <algorithm>

#include "game/battle/Enemy.h"
#include "game/core/UltilG.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"

namespace game {

void EnemyHealth::SetClipX(float x) {
  if (auto* bar = HealthBar.get()) {
    bar->clipRect.x = x;
    bar->clipRect.y = 0;
    bar->clipRect.width = 1;
    bar->clipRect.height = 1;
  }
}

void EnemyHealth::SetText(double hp) {
  if (auto* label = TxtHealth.get()) label->text = UltilG::DoubleConvert(hp, 2) + " HP";
}

void EnemyHealth::ResetHealthBar() {
  SetClipX(0);
  if (Enemy* e = EnemyScript.get()) SetText(e->fMaxHp);
}

void EnemyHealth::OnEnemyHited(double fParams) {
  Enemy* e = EnemyScript.get();
  if (!e) return;
  SetText(e->fCurrentHp);
  auto* bar = HealthBar.get();
  // A hit of 25 against 100 maximum health moves x from 0 to -0.25.
  if (!bar || !(e->fMaxHp > 0)) return;
  // Rounding over many hits must not push the bar past empty: only the death empties it.
  const float x = bar->clipRect.x - static_cast<float>(fParams / e->fMaxHp);
  SetClipX(std::clamp(x, -1.0f, 0.0f));
}

void EnemyHealth::OnEnemyDeath() {
  SetClipX(-1);
  if (auto* label = TxtHealth.get()) label->text = "0 HP";
}

}  // namespace game
