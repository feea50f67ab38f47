/*
 * Fills the floating message and lifts it by one unit before it disappears. The texts are read in
 * Start, not Awake, because Soul sets them after Instantiate returns.
 */
#include "game/battle/SoulMessage.h"

#include <string>

#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

void SoulMessage::Awake() {
  if (!IconSoul) IconSoul = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!TxtMessage) TxtMessage = gameObject().GetComponentInChildren<engine::Label>(true);
  scene().Destroy(gameObject(), kLifetime);
}

void SoulMessage::Start() {
  if (IconSoul) IconSoul->sprite = SpriteName;
  if (TxtMessage) TxtMessage->text = "+" + std::to_string(SoulNumber) + " " + SoulName + " Soul";
  // Waits 0.5 seconds and rises for 0.5, which leaves about 0.25 of the 1.25 second lifetime at
  // the top.
  engine::Tweens::Move(gameObject(), transform().position() + glm::vec3(0.0f, 1.0f, 0.0f), 0.5f)
      .SetDelay(0.5f)
      .SetEase(engine::Ease::Linear);
}

}  // namespace game
