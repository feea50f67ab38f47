/*
 * Bobs the icon while it is enabled and passes a tap on to the hero, its parent object. Awake
 * stores the resting place that OnEnable returns to, and OnDisable ends the endless tween.
 */
#include "game/battle/Ultimate.h"

#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

void Ultimate::Awake() {
  StartPosition = transform().localPosition();
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick = [this] { OnClick(); };
}

void Ultimate::OnEnable() {
  // Without this reset, a bob stopped at 0.06 above rest would swing only the remaining 0.04 next
  // time.
  transform().SetLocalPosition(StartPosition);
  engine::Tweens::LocalMoveY(gameObject(), StartPosition.y + 0.1f, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void Ultimate::OnDisable() { engine::Tweens::Kill(gameObject()); }

void Ultimate::OnClick() {
  engine::GameObject& icon = gameObject();
  icon.SetActive(false);
  if (engine::GameObject* hero = icon.parent()) scene().SendMessage(*hero, "HeroUltimate");
  if (GameVariables::TutorialIndex == 7) {
    EventManager::FireCloseTutorialListener();
    icon.layer = engine::Layers::Default;
  }
}

}  // namespace game
