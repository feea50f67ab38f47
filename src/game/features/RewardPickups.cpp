/*
 * Spawns reward pick-ups and arranges the save that follows them. Coins and Souls fill a list of
 * the objects made, which SaveWhenLanded passes to a LandedSave watcher. A null controller is
 * allowed throughout: default template names and the direct save are used instead.
 */
#include "game/features/RewardPickups.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/Soul.h"
#include "game/features/LandedSave.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/scene/Scene.h"

namespace game {

// The amount is per pick-up: 5 jewel pick-ups of 10 carry 50 in total. Jewel and diamond amounts
// lose their fraction, so 2.9 becomes 2, while gold stays a double.
void RewardPickups::Coins(engine::Scene& scene, GameController* gc, int id, int count, double each,
                          Spawned* spawned) {
  const engine::Template* t = scene.templates().Find(gc ? gc->CoinTemplate : "Coin");
  if (!t) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& obj = scene.Instantiate(*t, glm::vec3(0.0f));
    // Recorded before the component check, so the watcher waits for this object too.
    if (spawned) spawned->emplace_back(obj);
    Coin* coin = obj.GetComponent<Coin>();
    if (!coin) continue;
    coin->id = id;
    if (gc) coin->TransTarget = gc->_TransTarget;
    if (id == Coin::kGold) coin->GoldNumber = each;
    if (id == Coin::kJewel) coin->JewelNumber = static_cast<int>(each);
    if (id == Coin::kDiamond) coin->DiamondNumber = static_cast<int>(each);
  }
}

void RewardPickups::Souls(engine::Scene& scene, GameController* gc, int hero, int count, Spawned* spawned) {
  const engine::Template* t = scene.templates().Find(gc ? gc->SoulTemplate : "Soul");
  if (!t) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& obj = scene.Instantiate(*t, glm::vec3(0.0f));
    if (spawned) spawned->emplace_back(obj);
    if (Soul* soul = obj.GetComponent<Soul>()) {
      soul->ID = hero;
      soul->Number = 1;
      if (gc) soul->Target = gc->TransformEnemy;
    }
  }
}

GameController* RewardPickups::FindController(engine::Scene& scene) {
  engine::GameObject* o = scene.FindWithTag(GameController::kTag);
  return o ? o->GetComponent<GameController>() : nullptr;
}

void RewardPickups::Save(GameController* gc) {
  // A save function set on the controller takes precedence over the global save.
  if (gc && gc->seams.saveGame) gc->seams.saveGame();
  else LifeCycleGame::SaveNow();
}

void RewardPickups::SaveWhenLanded(engine::Scene& scene, GameController* gc, Spawned spawned) {
  auto& watcher = scene.CreateObject("LandedSave").AddComponent<LandedSave>();
  watcher.pickups = std::move(spawned);
  if (gc) watcher._gamecontroller.Reset(gc);
}

}  // namespace game
