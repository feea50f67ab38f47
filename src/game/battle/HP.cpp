#include "game/battle/HP.h"

#include "game/core/UltilG.h"
#include "platform/render/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

void HP::Awake() {
  if (!TxtHP) TxtHP = gameObject().GetComponent<engine::Label>();
}

void HP::Start() {
  if (TxtHP) TxtHP->text = UltilG::DoubleConvert(fHP, 2);
  engine::GameObject& self = gameObject();
  // Joined: all four start together; the number goes when the last one ends.
  engine::Tweens::Sequence(self)
      .Append(engine::Tweens::Scale(self, glm::vec3(1.5f), 0.5f))
      .Join(engine::Tweens::Move(self, transform().position() + glm::vec3(0.0f, 2.0f, 0.0f), 1.0f)
                .SetEase(engine::Ease::Linear))
      .Join(engine::Tweens::Scale(self, glm::vec3(1.0f), 1.0f))
      .Join(engine::Tweens::Fade(self, 0.0f, 1.0f).SetEase(engine::Ease::InBack))
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

}  // namespace game
