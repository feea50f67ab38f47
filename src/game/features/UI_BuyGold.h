#pragma once
// The gold window of the HUD: tells what the bank's gold exchange pays and leads to the shop.
#include "game/features/HudWindow.h"
#include "platform/render/Label.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class UI_BuyGold : public HudWindow {
 public:
  engine::ObjectRef<engine::Label> txtGold;

  // To the bank on the shop tab; the window closes.
  void OnClickShop();

 protected:
  void OnOpen() override;
};

}  // namespace game
