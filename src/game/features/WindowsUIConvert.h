#pragma once
// Sells a hero the souls of one star for diamonds (Jewel), opened by the hero skill window.
#include <string>

#include "game/features/WindowAnimation.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class WindowsUIConvert : public WindowAnimation {
 public:
  static constexpr const char* kNotEnough = "Not enough diamond. Are you buy more diamond?";

  engine::ObjectRef<> UI_Dialog;  // holds the not-enough DialogController
  engine::ObjectRef<engine::SpriteRenderer> UI_Icon;
  engine::ObjectRef<engine::Label> UI_Txt_Name, UI_Txt_Mess;
  engine::ObjectRef<> target;  // the hero skill window that opened it
  int IDItem = 0;
  int NumberItem = 0;
  float PriceItem = 0;
  std::string strMess;

  // The texts of the offer; on each opening, and when the open dialog gets a new offer.
  void Open();
  void OnClickOK();
  void OnClickClose() { Close(); }

 protected:
  void OnOpen() override { Open(); }
};

}  // namespace game
