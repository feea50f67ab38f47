#pragma once
// The small box's prize: one kind, one amount. OK pays it in pick-ups; once closed the window
// destroys itself and raises UI_OKGift_Listener, on which the box window opens again.
#include <string>

#include "game/features/PrizeWindow.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class WindowsUI30 : public PrizeWindow {
 public:
  static constexpr int kCrystals = 0;
  static constexpr int kDiamonds = 1;
  static constexpr int kSouls = 2;

  engine::ObjectRef<engine::SpriteRenderer> item;
  engine::ObjectRef<engine::Label> number_item;
  int Type = kCrystals;
  std::string NameItem;
  int NumberItem = 0;
  int HeroID = 0;

  void Start() override;
  void OnClickOK();
};

}  // namespace game
