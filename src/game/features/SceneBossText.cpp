/*
 * Animates the boss banner from Awake: it shrinks from scale 3 during the first 0.25 s, fades from
 * 0.5 s to 1.0 s, and is destroyed at 1.5 s.
 */
#include "game/features/SceneBossText.h"

#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

void SceneBossText::Awake() {
  if (engine::GameObject* sprite = _Sprite.get()) {
    // Read before the scale is overwritten, as it is the tween's target.
    const glm::vec3 placed = sprite->transform().localScale();
    sprite->transform().SetLocalScale(glm::vec3(3.0f));
    engine::Tweens::Scale(*sprite, placed, 0.25f).SetEase(engine::Ease::Linear);
    engine::Tweens::Fade(*sprite, 0.0f, 0.5f).SetDelay(0.5f).SetEase(engine::Ease::Linear);
    // Its text fades with it.
    for (engine::GameObject* child : sprite->children())
      engine::Tweens::Fade(*child, 0.0f, 0.5f).SetDelay(0.5f).SetEase(engine::Ease::Linear);
  }
  scene().Destroy(gameObject(), kLifetime);
}

}  // namespace game
