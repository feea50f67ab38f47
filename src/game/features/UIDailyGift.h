#pragma once
// The gift panel: a normal and a special hero gift, each free when its countdown has run out
// (a new hero, or souls of one already hired), or opened at once for diamonds (Jewel) through
// the confirmation dialog. The countdowns tick once a second of game time.
#include <optional>
#include <string>

#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace game {

class UIController;

class UIDailyGift : public engine::Component {
 public:
  static constexpr int kNormalSeconds = 10800;
  static constexpr int kSpecialSeconds = 21600;
  static constexpr const char* kFreeSprite = "ui_tavern_btn_free_1";
  static constexpr const char* kFreePressedSprite = "ui_tavern_btn_free_2";
  static constexpr const char* kWaitingSprite = "ui_tavern_btn_free_3";
  static constexpr const char* kNormalMessage = "You need 180 diamonds to open this gift";
  static constexpr const char* kSpecialMessage = "You need 450 diamonds to open this gift";

  engine::ObjectRef<engine::SpriteRenderer> BtnUpNormalOpen, BtnDownNormalOpen, BtnUpSpecialOpen, BtnDownSpecialOpen;
  engine::ObjectRef<engine::Label> Txt_NormalTime, Txt_SpecialTime;
  engine::ObjectRef<UIController> _UIController;
  std::optional<engine::Template> UI_NewHero;  // unset: the scene's new-hero window
  engine::ObjectRef<> UI_Dialog;
  engine::ObjectRef<> Notifi_Normal, Notifi_Special;

  UIDailyGift();
  void OnEnable() override;
  void Start() override;

  void Normal_Invoke();
  void Special_Invoke();
  void OnClickOpenNormal();
  void OnClickOpenSpecial();

  // "hh : mm : ss" of the hours within the day, minutes and seconds.
  static std::string Countdown(int seconds);

 private:
  struct Gift;
  static const Gift kNormal, kSpecial;
  void Tick(const Gift& g);
  void Open(const Gift& g);
  void Looks(const Gift& g, bool free);
  UIController* Hud();
};

}  // namespace game
