#pragma once
// The bonus window: draws one of four bonuses each time it opens and offers it for watching a
// rewarded video. Only the video's rewarded event pays (by pick-ups), once, and then the window
// closes. Opened by the HUD's video button and by the bonus angel's gift box.
#include <array>
#include <string>

#include "game/features/RewardPickups.h"
#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameController;
class Player;

class WindowsAds : public WindowAnimation {
 public:
  static constexpr const char* kMessage = "Watch a short video to receive the bonus?";
  // The bonuses the window draws from, 1/4 each.
  static constexpr int kFirstDrawn = 5;
  static constexpr int kJewelBonus = 5, kGoldBonus = 6, kDiamondBonus = 7, kSoulBonus = 8;

  engine::ObjectRef<GameController> _gamecontroller;  // found by tag when unset
  engine::ObjectRef<Player> PlayerScript;             // found by name when unset
  engine::ObjectRef<engine::SpriteRenderer> SpriteIcon;
  engine::ObjectRef<engine::Label> txtBonus, txtMess;
  std::array<int, 9> TypeOfAward{0, 1, 2, 3, 4, 5, 6, 7, 8};
  int Type = kJewelBonus;
  int soul = 0;

  void OnClickOK();
  void OnClickNo() { Close(); }
  void OnClickClose() { Close(); }
  // The video was watched: pays the drawn bonus and closes. Once per opening.
  void OnU_AdsListener();
  // The sprite and text the window shows for a bonus (soul: of `hero`).
  static std::string IconOf(int type, int hero);
  static std::string TextOf(int type, int hero, double baseGold);
  // The bonus of this opening has been paid.
  bool granted() const { return granted_; }

 protected:
  void OnOpen() override;

 private:
  GameController* Controller();
  Player* Character();
  void Grant(RewardPickups::Spawned& spawned);
  bool granted_ = false;
};

}  // namespace game
