#pragma once
// The big box's ten prizes, dealt one by one as cards after the window has zoomed open: 2 to 4
// hero souls, at most one hero item, up to 3 diamond cards and crystals for the rest. OK shows
// once the tenth card lies and pays them all; once closed the window destroys itself and raises
// UI_OKGift_Listener, on which the box window opens again.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/core/ItemTemp.h"
#include "game/features/PrizeWindow.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"
#include "platform/time/Routine.h"

namespace game {

class WindowsUI50 : public PrizeWindow {
 public:
  static constexpr int kCards = 10;
  static constexpr double kDealSeconds = 0.1;
  static constexpr std::array<int, 2> NhanVat{1, 3};
  static constexpr std::array<int, 3> NgocXanh{1, 3, 5};
  static constexpr std::array<int, 2> NgocTim{10, 50};
  static constexpr std::array<int, 1> Skill{1};
  static constexpr const char* kItemFrame = "ui_icon_frame_purple";

  std::optional<engine::Template> UI_Item;  // a card: own sprite, children "item", "txt", "txtName"
  engine::ObjectRef<> OK;
  std::array<int, 4> iItem{};  // cards still to deal, per kind
  int i1 = 0, i2 = 0, i3 = 0, i4 = 0;
  std::vector<ItemTemp> ListTemp;

  // The first four digits of a hero item's icon name ("2001" for hero 0).
  static std::string ReturnString(int heroID);
  // Where card i lies in the window's body.
  static glm::vec3 CardPosition(int i);

  void Start() override;
  void OnDisable() override;
  void OnClickOK();

  int dealt() const { return static_cast<int>(ListTemp.size()); }

 protected:
  void OnCompleteZoomIn() override;

 private:
  engine::Routine SpawnItem();
  void DealCard(int i);
  bool started_ = false;
  bool zoomedIn_ = false;  // the zoom ended before the counts were drawn
  bool dealing_ = false;
};

}  // namespace game
