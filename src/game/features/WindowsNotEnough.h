#pragma once
// Ends one active skill's cooldown for diamonds (Jewel); too few send the player to the shop.
#include <array>
#include <string>

#include "game/features/HudWindow.h"
#include "platform/render/Label.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class WindowsNotEnough : public HudWindow {
 public:
  static constexpr std::array<int, 6> kPrice{10, 30, 20, 20, 20, 20};

  engine::ObjectRef<engine::Label> UI_Txt_Mess;
  int IndexSkill = 0;
  std::string strMess;

  void OnClickOK();

 protected:
  void OnOpen() override;
};

}  // namespace game
