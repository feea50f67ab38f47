#pragma once
// The HUD's health bar and health text, following whichever enemy currently stands.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class ClippedSprite;
class Label;
}  // namespace engine

namespace game {

class Enemy;

class EnemyHealth : public engine::Component {
 public:
  engine::ObjectRef<Enemy> EnemyScript;
  engine::ObjectRef<engine::ClippedSprite> HealthBar;  // clip x runs from 0 (full) to -1 (empty)
  engine::ObjectRef<engine::Label> TxtHealth;

  void ResetHealthBar();
  void OnEnemyHited(double fParams);
  void OnEnemyDeath();

 private:
  void SetClipX(float x);
  void SetText(double hp);
};

}  // namespace game
