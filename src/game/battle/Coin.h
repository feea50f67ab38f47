#pragma once
// A currency pick-up: thrown out of the kill, rests, then flies to its HUD counter and pays
// there. Nothing is paid if it is destroyed on the way.
#include <array>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Coin : public engine::Component {
 public:
  static constexpr int kJewel = 0;
  static constexpr int kGold = 1;
  static constexpr int kDiamond = 2;
  // What a coin looks like, by id.
  static constexpr std::array<std::string_view, 3> kSprites{"pickup_diamond", "pickup_gold",
                                                            "pickup_crystal"};

  int id = kGold;  // which currency and which HUD anchor
  engine::Rigidbody2D* Rigid2D = nullptr;  // the body on this object; found at Awake when unset
  std::array<engine::ObjectRef<engine::GameObject>, 3> TransTarget;  // HUD counters by id
  int JewelNumber = 0;
  double GoldNumber = 0;  // before the gold multiplier
  int DiamondNumber = 0;

  void Awake() override;
  void Start() override;

  void onMoveComplete();
  // Puts a pulsed counter back to its exact size.
  static void onScaleComplete(engine::GameObject& anchor);

  bool paid() const { return paid_; }

 private:
  engine::Routine move();
  bool paid_ = false;
};

}  // namespace game
