#include "app/SimBot.h"

#include <algorithm>

#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/battle/UI_BtnHero.h"
#include "game/screens/WindowsNewHero.h"
#include "platform/input/Button.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Signal.h"

namespace app {

namespace {
constexpr double kDpsWindow = 10;  // seconds of game time the damage estimate looks back
constexpr double kHeroLookEvery = 0.5;  // a player glances at the field, not every frame

bool Press(engine::GameObject* obj) {
  engine::Button* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
  return button && obj->activeInHierarchy() && button->Click();
}
}  // namespace

SimBot::SimBot(engine::Scene& scene, double tapsPerSecond)
    : scene_(scene),
      lookup_(SimLookup::Of(scene)),
      controller_(scene, game::GameController::kTag),
      enemy_(scene, game::Enemy::kTag),
      tapsPerSecond_(tapsPerSecond) {
  lookup_.Named("UI_BtnHero");  // its first look walks every object: here, not in a frame
}

void SimBot::BeforeFrame(float dt) {
  WatchDamage(dt);
  MaybeFight(dt);
  TakeHeroes(dt);
  Taps(dt);
}

void SimBot::Taps(float dt) {
  tapCredit_ += tapsPerSecond_ * dt;
  // One press per frame at most: the character takes only the first touch of a frame.
  if (tapCredit_ >= 1.0) {
    tapCredit_ = std::min(tapCredit_ - 1.0, 1.0);
    Tap();
  }
}

void SimBot::Tap() {
  const glm::vec2 at = TapPoint();
  auto& input = engine::Input::Of(scene_);
  // Begin and end queue together; the input shows them in two frames.
  input.InjectTouch(0, engine::TouchPhase::Began, at);
  input.InjectTouch(0, engine::TouchPhase::Ended, at);
  ++taps_;
}

glm::vec2 SimBot::TapPoint() {
  engine::Camera* camera = engine::Cameras::Main(scene_);
  if (!camera) return engine::Camera::kDesignScreen * 0.5f;
  // Below the enemy's feet: on the battlefield, clear of the HUD and of the enemy itself.
  glm::vec3 world{0.0f};
  if (auto* controller = controller_.get()) {
    if (engine::GameObject* anchor = controller->TransformEnemy.get()) world = anchor->transform().position();
  }
  return camera->WorldToScreenPoint(world + glm::vec3(0.0f, -1.0f, 0.0f));
}

void SimBot::WatchDamage(float dt) {
  game::Enemy* enemy = enemy_.get();
  // Serials are never given twice: the same one is the same enemy, still standing.
  if (enemy && enemy->serial() == lastEnemy_) {
    windowDamage_ += std::max(0.0, lastHp_ - enemy->fCurrentHp);
  } else {
    // A boss that was left took nothing more; one that died took the rest of its health.
    if (lastKilled_) windowDamage_ += lastHp_;
    lastKilled_ = false;
    if (enemy) {
      enemy->OnKilled.Subscribe(engine::HandlerKey::Tagged(this), [this](int) { lastKilled_ = true; });
    }
  }
  lastEnemy_ = enemy ? enemy->serial() : 0;
  lastHp_ = enemy ? enemy->fCurrentHp : 0;

  windowSeconds_ += dt;
  if (windowSeconds_ >= kDpsWindow) {
    dps_ = windowDamage_ / windowSeconds_;
    windowSeconds_ = 0;
    windowDamage_ = 0;
  }
}

void SimBot::MaybeFight(float dt) {
  game::GameController* controller = controller_.get();
  if (!controller || !controller->isModeEndless || controller->isFight || controller->isBoss) {
    farmSeconds_ = 0;
    return;
  }
  engine::GameObject* fight = controller->FightBoss.get();
  engine::Button* button = fight ? fight->GetComponent<engine::Button>() : nullptr;
  if (!button || !fight->activeInHierarchy() || !button->accepts()) return;
  farmSeconds_ += dt;
  const bool strongEnough = dps_ * kBossSeconds >= controller->bossHealth;
  if ((strongEnough && farmSeconds_ >= kDpsWindow) || farmSeconds_ >= kMaxFarmSeconds) {
    if (button->Click()) ++fights_;
    farmSeconds_ = 0;
  }
}

void SimBot::TakeHeroes(float dt) {
  heroLook_ -= dt;
  if (heroLook_ > 0) return;
  heroLook_ = kHeroLookEvery;
  // The first one showing (by the name its template gives it): one button at a time, as a thumb would.
  engine::GameObject* obj = lookup_.Find("UI_BtnHero");
  auto* unlock = obj ? obj->GetComponent<game::UI_BtnHero>() : nullptr;
  if (!unlock) return;
  if (engine::GameObject* window = unlock->openWindow()) {
    // The window pops open with its animation; its confirm takes the hero.
    if (Press(game::WindowsNewHero::FindConfirmButton(*window))) ++heroesTaken_;
  } else {
    Press(obj);
  }
}

}  // namespace app
