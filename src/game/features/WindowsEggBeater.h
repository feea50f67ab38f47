#pragma once
// The reward box window: the small box (30 diamonds, one prize) and the big box (500 diamonds,
// ten prizes). Each opens its prize window, whose OK pays and brings this window back.
#include <array>
#include <optional>

#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace game {

class WindowsEggBeater : public WindowAnimation {
 public:
  static constexpr int kSmallPrice = 30;
  static constexpr int kBigPrice = 500;
  static constexpr int kSmallSoulHeroes = 10;  // a small box's souls are for heroes 0 to 9
  static constexpr std::array<int, 3> NgocXanh{1, 3, 5};  // crystals
  static constexpr std::array<int, 2> NgocTim{10, 50};    // diamonds
  static constexpr std::array<int, 2> NhanVat{1, 3};      // hero souls
  static constexpr const char* kCrystalSprite = "ui_get_item_jinghua";
  static constexpr const char* kDiamondSprite = "ui_get_item_diamond";

  std::optional<engine::Template> UI30, UI50;
  engine::ObjectRef<> UI_Dialog;  // the not-enough DialogController

  WindowsEggBeater();

  void OnClick30();
  void OnClick500();
  void OnClickClose() { Close(); }

 private:
  // Too few diamonds: the window goes at once and the not-enough dialog opens.
  void NotEnough();
};

}  // namespace game
