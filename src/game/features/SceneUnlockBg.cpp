/*
 * Slides two banner halves to their placed positions in 0.5 s, then holds them until removal at 1
 * s.
 */
#include "game/features/SceneUnlockBg.h"

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
void SlideIn(engine::GameObject* half, float from) {
  if (!half) return;
  const float placed = half->transform().localPosition().x;
  // A half placed at x 2 with an offset of -10 starts at -8.
  half->transform().SetLocalX(placed + from);
  engine::Tweens::LocalMoveX(*half, placed, 0.5f).SetEase(engine::Ease::Linear);
}
}  // namespace

void SceneUnlockBg::Awake() {
  SlideIn(Sprite_1.get(), -kSlide);
  SlideIn(Sprite_2.get(), kSlide);
  scene().Destroy(gameObject(), kLifetime);
}

}  // namespace game
