/*
 * Carries a pick-up from its drop to its payment: it gets its sprite by id, is thrown, rests a
 * random while, then flies to a HUD counter and adds its amounts to the player's totals. Start
 * launches the move routine, the tween at its end calls onMoveComplete, and that pays and destroys
 * the object. The spawner must fill in id, targets and amounts before Start runs.
 */
#include "game/features/AudioController.h"
#include "game/battle/Coin.h"

#include <cmath>
#include <vector>

#include "game/battle/PickupEffects.h"
#include "game/battle/StageBalance.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace game {

void Coin::Awake() {
  if (!Rigid2D) Rigid2D = gameObject().GetComponent<engine::Rigidbody2D>();
}

void Coin::Start() {
  // One template serves the three currencies; the spawner has set the id by now.
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>();
      sprite && id >= 0 && id < static_cast<int>(kSprites.size()))
    sprite->sprite = std::string(kSprites[static_cast<std::size_t>(id)]);
  AudioController::Play(AudioController::effect_gold_drop);
  PickupEffects::ThrowOut(scene(), Rigid2D);
  StartRoutine(move());
}

engine::Routine Coin::move() {
  co_await engine::Wait(PickupEffects::Random(scene()).Range(1.5f, 3.0f));
  // Physics has to let go first, or gravity and leftover speed would fight the tween over the
  // position.
  if (Rigid2D) {
    Rigid2D->SetKinematic(true);
    Rigid2D->SetVelocity(glm::vec2(0.0f));
  }
  const glm::vec3 p = transform().position();
  // One fifth of the height left to y 2.95. From y -2.05, s is 1 and the path passes y -1.05,
  // -0.05 and 1.95 before the target.
  const float s = std::fabs(2.95f - p.y) / 5.0f;
  // Without a live counter the path ends where it began, and the coin still pays.
  glm::vec3 target = p;
  if (id >= 0 && id < static_cast<int>(TransTarget.size())) {
    if (engine::GameObject* anchor = TransTarget[static_cast<std::size_t>(id)].get())
      target = anchor->transform().position();
  }
  std::vector<glm::vec3> path{{p.x, p.y, 0.0f},
                              {p.x + 0.2f, p.y + s, 0.0f},
                              {p.x + 0.4f, p.y + 2 * s, 0.0f},
                              {p.x + 0.2f, p.y + 4 * s, 0.0f},
                              target};
  engine::Tweens::Path(gameObject(), std::move(path), 0.8f, engine::PathType::CatmullRom,
                       engine::PathMode::TopDown2D, 10)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { onMoveComplete(); });
}

void Coin::onMoveComplete() {
  if (paid_) return;
  paid_ = true;
  if (id >= 0 && id < static_cast<int>(TransTarget.size())) {
    if (engine::GameObject* anchor = TransTarget[static_cast<std::size_t>(id)].get()) {
      // The pulse belongs to the counter: the coin is gone before it ends.
      engine::ObjectRef<engine::GameObject> ref(anchor);
      engine::Tweens::Scale(*anchor, glm::vec3(1.15f), 0.05f)
          .SetEase(engine::Ease::Linear)
          .SetLoops(2, engine::LoopType::Yoyo)
          .OnComplete([ref] {
            if (engine::GameObject* a = ref.get()) onScaleComplete(*a);
          });
    }
  }
  if (GoldNumber > 0) {
    // The multiplier is read on arrival, not at the drop: 2 gold at 1.5 passes 3 to AddAmount.
    GameVariables::Gold = StageBalance::AddAmount(
        GameVariables::Gold, GoldNumber * static_cast<double>(GameVariables::IncreaseGoldPercent));
    EventManager::FireIncreaseCoinListener();
  }
  // Jewels fire no event; the HUD label picks up the new total in GameController::Update.
  GameVariables::Jewel += JewelNumber;
  if (DiamondNumber > 0) {
    GameVariables::Diamond += DiamondNumber;
    EventManager::FireIncreaseDiamondListener();
  }
  scene().Destroy(gameObject());
}

void Coin::onScaleComplete(engine::GameObject& anchor) { anchor.transform().SetLocalScale(glm::vec3(1.0f)); }

}  // namespace game
