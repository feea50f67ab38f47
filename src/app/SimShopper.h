#pragma once
// The greedy player's use of diamonds at the bank and the reward boxes, through the real
// buttons. Diamonds are kept first for what the level shopping buys with them (the next
// rank-up and the next level of an active skill); beyond that:
// - the gold exchange, when its gold buys the best level on sale that the gold in hand cannot;
// - else the small box, while one of heroes 0 to 9 (its soul prizes) still has stars to earn;
// - the big box, with 500 to spare once ten heroes are hired (its souls are for any of 30).
// The diamond packs and VIP steps stand for money a player pays: pressed only when asked for
// (a paying player), never by the plain greedy bot.
#include <vector>

#include "app/SimLookup.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace game {
class UISkin;
}

namespace app {

struct ShopCounts {
  long long goldExchanges = 0;
  long long smallBoxes = 0;
  long long bigBoxes = 0;
  long long packs = 0;
  long long vipSteps = 0;
};

class SimShopper {
 public:
  static constexpr double kEverySeconds = 2;  // game time between trips
  // Half a trip after the level shopping, so the two never decide on the same diamonds.
  static constexpr double kFirstTrip = 1;
  static constexpr int kHeroesForBigBox = 10;

  SimShopper(engine::Scene& scene, double tapsPerSecond, bool paying = false);

  // Call before each Scene::Step.
  void BeforeFrame(float dt);
  const ShopCounts& counts() const { return counts_; }

  // Diamonds the bot keeps for the next rank-up and the next active-skill level.
  double Reserve();
  // The price of the level that adds the most damage per gold now (0 when nothing is on sale).
  static double BestLevelPrice(double tapsPerSecond);

 private:
  void Trip();
  bool TakePrize();
  void CloseBoxWindow();
  bool Exchange();
  bool Box(bool big);
  void Pay();
  bool Press(engine::GameObject* button);

  engine::Scene& scene_;
  SimLookup& lookup_;
  double tapsPerSecond_;
  bool paying_;
  double clock_ = kEverySeconds - kFirstTrip;
  std::vector<engine::ObjectRef<game::UISkin>> skills_;
  bool searched_ = false;
  ShopCounts counts_;
};

}  // namespace app
