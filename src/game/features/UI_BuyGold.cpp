/*
 * Shows what 100 diamonds fetch at the current exchange rate each time the window opens.
 */
#include "game/features/UI_BuyGold.h"

#include "game/core/UltilG.h"
#include "game/features/WindowsBank.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"

namespace game {

void UI_BuyGold::OnOpen() {
  widgets::SetText(txtGold, "Exchange 100 Diamond for <#ffff00ff>" + UltilG::DoubleConvert(WindowsBank::GoldOfExchange(), 2) +
                                "</color> Gold in the Shop");
}

void UI_BuyGold::OnClickShop() {
  // Once closing has begun, further presses are ignored, so the bar's action runs only once.
  if (closing()) return;
  if (UIController* hud = Hud()) hud->onClickOnBar();
  Close();
}

}  // namespace game
