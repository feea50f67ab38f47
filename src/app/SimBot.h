#pragma once
// A player that taps the battlefield at a steady rate, fights a left boss again once it looks
// strong enough, and takes every hero a boss kill offers (the unlock button, then the window's
// confirm), all through the buttons a player presses.
#include <cstdint>

#include <glm/glm.hpp>

#include "app/SimLookup.h"
#include "app/SimTagged.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class Scene;
}
namespace game {
class Enemy;
class GameController;
}  // namespace game

namespace app {

class SimBot {
 public:
  // Farming this long after leaving a boss, the bot tries again whatever its damage says.
  static constexpr double kMaxFarmSeconds = 60;
  // It fights earlier when its damage of the last stretch would beat the boss in this time.
  static constexpr double kBossSeconds = 30;

  // The bot listens to the enemies of the scene: end the scene before the bot.
  SimBot(engine::Scene& scene, double tapsPerSecond);

  // Injects this frame's input; call before each Scene::Step.
  void BeforeFrame(float dt);
  // Only the taps on the battlefield, at the bot's rate (a player who follows a guide).
  void Taps(float dt);

  long long taps() const { return taps_; }
  long long fights() const { return fights_; }
  long long heroesTaken() const { return heroesTaken_; }
  double damagePerSecond() const { return dps_; }

 private:
  void Tap();
  void WatchDamage(float dt);
  void MaybeFight(float dt);
  void TakeHeroes(float dt);
  glm::vec2 TapPoint();

  engine::Scene& scene_;
  SimLookup& lookup_;
  SimTagged<game::GameController> controller_;
  SimTagged<game::Enemy> enemy_;
  double tapsPerSecond_;
  double tapCredit_ = 0;
  bool fingerDown_ = false;
  glm::vec2 fingerAt_{0.0f};
  long long taps_ = 0;
  long long fights_ = 0;
  long long heroesTaken_ = 0;
  double heroLook_ = 0;  // seconds until the bot looks for unlock buttons again

  // Damage estimate: health taken off the standing enemies over a window of game time.
  uint64_t lastEnemy_ = 0;  // the serial of the enemy last seen, 0 for none
  double lastHp_ = 0;
  bool lastKilled_ = false;  // set by the enemy's death, which ends it before the next look
  double windowSeconds_ = 0;
  double windowDamage_ = 0;
  double dps_ = 0;
  double farmSeconds_ = 0;
};

}  // namespace app
