#pragma once
// The VIP window: each press of the upgrade button takes the next of three tiers, which raises
// the five lasting VIP factors, pays a welcome reward in pick-ups, switches interstitials off
// for good and saves at once. At tier 3 the button keeps its spent look and does nothing.
#include <array>
#include <vector>

#include "game/features/RewardPickups.h"
#include "game/features/WindowAnimation.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class GameController;

class WindowsVIP : public WindowAnimation {
 public:
  static constexpr int kTiers = 3;
  static constexpr const char* kSpentLook = "ui_tavern_btn_free_3";
  // One tier step: what it adds to the five factors and the welcome reward.
  struct Step {
    std::array<float, 5> property;
    int jewel;
    double gold;
    int crystal;
  };
  static const std::array<Step, kTiers> kSteps;

  // One award row: of its objects the first three are the rewards shown once the tier is reached.
  struct ItemAward {
    std::vector<engine::ObjectRef<>> Item;
  };

  engine::ObjectRef<GameController> _gamecontroller;
  std::array<engine::ObjectRef<>, kTiers> TitleVip;
  std::vector<ItemAward> TitleAward;
  engine::ObjectRef<engine::SpriteRenderer> UI_BtnUp, UI_BtnDown;

  WindowsVIP();
  void Start() override;

  void OnUpgrade();
  void UpgradeVip1() { Upgrade(0); }
  void UpgradeVip2() { Upgrade(1); }
  void UpgradeVip3() { Upgrade(2); }
  void SetTitleVip(int k);
  void SetTitleAward(int k);
  void SpawnJewel(int total);
  void SpawnGold(double total);
  void SpawnCrystal(int total);
  void OnClickClose() { Close(); }

 protected:
  void OnOpen() override;

 private:
  void Upgrade(int step);
  void SpentLook();
  GameController* Controller();
  RewardPickups::Spawned spawned_;  // the welcome reward of the step being taken
};

}  // namespace game
