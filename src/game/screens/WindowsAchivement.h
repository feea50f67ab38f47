#pragma once
// Nine endless achievements: each compares a counter of the game with a goal of
// GameVariables::Achivement; a reached one pays 10 diamonds (Jewel) as flying pick-ups and
// moves its goal on, so it can be collected again and again. The window shows what it read as
// it opened and refreshes only after a collection.
#include <array>
#include <string>

#include "game/features/WindowAnimation.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class GameController;

class WindowsAchivement : public WindowAnimation {
 public:
  static constexpr int kCount = 9;
  static constexpr int kJewelPerCollection = 10;
  static constexpr std::array<const char*, kCount> kTitles{
      "Complete level", "Monster Killed", "Boss Killed", "Total Tap", "Collect Coin",
      "Attack Damage",  "Player Level",   "Heroes Level", "Tap Angel"};
  static constexpr const char* kReached = "ui_btn_green_normal";
  static constexpr const char* kOpen = "ui_btn_disabled";

  WindowsAchivement();

  engine::ObjectRef<GameController> _gamecontroller;  // found by tag when left empty
  std::string Jewel = "Coin";                         // the pick-up template, by name
  std::array<engine::ObjectRef<engine::Label>, kCount> TxtDesc, TxtMission;
  std::array<engine::ObjectRef<engine::SpriteRenderer>, kCount> BtnReward;
  int HeroesLevel = 0;  // the sum of hero levels, taken as the window opens

  // Collects achievement i (0-based); nothing when it is not reached or the window closes.
  void OnClickAchivement(int i);
  void OnClickAchivement1() { OnClickAchivement(0); }
  void OnClickAchivement2() { OnClickAchivement(1); }
  void OnClickAchivement3() { OnClickAchivement(2); }
  void OnClickAchivement4() { OnClickAchivement(3); }
  void OnClickAchivement5() { OnClickAchivement(4); }
  void OnClickAchivement6() { OnClickAchivement(5); }
  void OnClickAchivement7() { OnClickAchivement(6); }
  void OnClickAchivement8() { OnClickAchivement(7); }
  void OnClickAchivement9() { OnClickAchivement(8); }
  void OnClickClose() { Close(); }

  void SetButtonReward();
  void SetDescription();
  void SetMission();
  void SpawnJewel();

  // What every reader of the achievements shares; heroesLevel stands for achievement 7's counter.
  static int SumHeroLevels();
  static double Counter(int i, int heroesLevel);
  static bool Reached(int i, int heroesLevel);
  // Whether any can be collected: asked every frame by the HUD's badge.
  static bool AnyReached(int heroesLevel);
  static std::string Mission(int i, int heroesLevel);
  // The goal after collecting achievement i.
  static double NextGoal(int i, double goal);

 protected:
  void OnOpen() override;

 private:
  GameController* Controller();
};

}  // namespace game
