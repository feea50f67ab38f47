/*
 * Shows one prize and, on OK, spawns it as pick-ups between BeginPayout and EndPayout, which frame
 * the payment.
 */
#include "game/features/WindowsUI30.h"

#include "game/battle/Coin.h"
#include "game/screens/Widgets.h"

namespace game {

void WindowsUI30::Start() {
  PrizeWindow::Start();
  widgets::SetSprite(item, NameItem);
  widgets::SetText(number_item, std::to_string(NumberItem));
}

void WindowsUI30::OnClickOK() {
  if (!BeginPayout()) return;
  switch (Type) {
    // The names cross over: crystals are paid as Coin::kDiamond and diamonds as Coin::kJewel, in
    // NumberItem coins worth 1 each.
    case kCrystals: RewardPickups::Coins(scene(), Controller(), Coin::kDiamond, NumberItem, 1, &spawned); break;
    case kDiamonds: RewardPickups::Coins(scene(), Controller(), Coin::kJewel, NumberItem, 1, &spawned); break;
    case kSouls: RewardPickups::Souls(scene(), Controller(), HeroID, NumberItem, &spawned); break;
    default: break;
  }
  EndPayout();
}

}  // namespace game
