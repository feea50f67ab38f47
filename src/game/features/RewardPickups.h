#pragma once
// How the shops and reward windows pay: pick-ups spawned at the world's origin that fly to the
// battle controller's counters and add their amounts when they arrive.
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace engine {
class Scene;
}

namespace game {

class GameController;

struct RewardPickups {
  RewardPickups() = delete;
  using Spawned = std::vector<engine::ObjectRef<>>;

  // `count` currency pick-ups (Coin::kJewel, kGold or kDiamond) of `each`; nothing for a count
  // of 0 or less. Gold is multiplied by IncreaseGoldPercent on arrival. Each one made is
  // added to `spawned` when given.
  static void Coins(engine::Scene& scene, GameController* gc, int id, int count, double each,
                    Spawned* spawned = nullptr);
  // `count` souls of one hero, one soul each.
  static void Souls(engine::Scene& scene, GameController* gc, int hero, int count, Spawned* spawned = nullptr);
  // The battle controller of the scene, by its tag (nullptr when there is none).
  static GameController* FindController(engine::Scene& scene);
  // Saves the game through the battle's save path.
  static void Save(GameController* gc);
  // Saves once every one of these pick-ups has paid (or is gone): a grant saved only while it
  // was still in the air would be lost to a crash in the next seconds.
  static void SaveWhenLanded(engine::Scene& scene, GameController* gc, Spawned spawned);
  // A grant: saved at once (what was charged and switched) and again once it has landed.
  static void SaveGrant(engine::Scene& scene, GameController* gc, Spawned spawned) {
    Save(gc);
    SaveWhenLanded(scene, gc, std::move(spawned));
  }
};

}  // namespace game
