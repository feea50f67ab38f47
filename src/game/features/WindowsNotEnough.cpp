#include "game/features/WindowsNotEnough.h"

#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"

namespace game {

void WindowsNotEnough::OnOpen() { widgets::SetText(UI_Txt_Mess, strMess); }

void WindowsNotEnough::OnClickOK() {
  // A press while closing would charge a second time.
  if (closing() || IndexSkill < 0 || IndexSkill >= static_cast<int>(kPrice.size())) return;
  const auto k = static_cast<size_t>(IndexSkill);
  if (GameVariables::Jewel >= kPrice[k]) {
    GameVariables::Jewel -= kPrice[k];
    PlayerProperties::PlayerSkinTime[k] = 0;
    LifeCycleGame::SaveNow();
  } else if (UIController* hud = Hud()) {
    hud->onClickOnBar();  // to the shop, as the bar's shortcut goes
  }
  Close();
}

}  // namespace game
