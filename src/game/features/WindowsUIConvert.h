#pragma once
// Sells a hero the souls of one star for diamonds (Jewel), opened by the hero skill window.
#include <string>

#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class WindowsUIConvert : public engine::Component {
 public:
  static constexpr const char* kNotEnough = "Not enough diamond. Are you buy more diamond?";

  engine::ObjectRef<> UI_Dialog;  // the not-enough dialog
  engine::ObjectRef<> Content;    // scaled by the opening and closing
  engine::ObjectRef<engine::SpriteRenderer> UI_Icon;
  engine::ObjectRef<engine::Label> UI_Txt_Name, UI_Txt_Mess;
  engine::ObjectRef<> target;  // the hero skill window that opened it
  int IDItem = 0;
  int NumberItem = 0;
  float PriceItem = 0;
  std::string strMess;

  void OnEnable() override { Open(); }
  void Open();
  void OnClickOK();
  void OnClickClose();
  void OnCompleteZoomOut();
};

}  // namespace game
