#pragma once
// The bank on the HUD's shop tab: 100 diamonds (Jewel) for a stage-scaled heap of gold or for
// 30 crystals, and the six diamond packs. Every pack also switches interstitials off for good
// and saves at once.
#include <array>

#include "game/features/RewardPickups.h"
#include "platform/render/Label.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class GameController;

class WindowsBank : public engine::Component {
 public:
  static constexpr int kExchangePrice = 100;
  static constexpr int kGoldPickups = 20;
  static constexpr int kCrystals = 30;
  static constexpr float kFlashSeconds = 0.05f;
  struct Pack {
    int number;  // pick-ups
    int total;   // diamonds before the integer division by `number`
  };
  static constexpr std::array<Pack, 6> kPacks{{{10, 540}, {20, 1500}, {30, 3600}, {40, 9300}, {50, 19500}, {60, 42000}}};

  engine::ObjectRef<GameController> _gamecontroller;
  engine::ObjectRef<engine::Label> PriceChange1, PriceChange2;

  // What the gold exchange pays at the stage reached: K x 2.96 x 1.6^(Stage - 1).
  static double GoldOfExchange();

  void Start() override;
  void OnClickChange1();
  void OnClickChange2();
  // Pack button k (1 to 6); any other k does nothing.
  void OnClickPack(int k);
  void SpawnJewel(int number, int total, RewardPickups::Spawned* spawned = nullptr);

 private:
  void Flash(const engine::ObjectRef<engine::Label>& price);
  GameController* Controller();
};

}  // namespace game
