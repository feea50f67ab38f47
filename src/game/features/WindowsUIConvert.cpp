/*
 * Shows an offer of souls for the hero IDItem and, on OK, trades Jewel for them. A purchase is
 * credited, a save is asked for, and the WindowsHeroSkill on target is told to upgrade. A valid
 * offer above the balance opens the not-enough dialog instead.
 */
#include "game/features/WindowsUIConvert.h"

#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/features/DialogController.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/WindowsHeroSkill.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using namespace widgets;
using HP = HeroProperties;

void WindowsUIConvert::Open() {
  // Both tables are indexed by IDItem, so an ID that is no hero leaves the name and icon as they
  // were.
  if (HP::IsHero(IDItem)) {
    SetText(UI_Txt_Name, HP::Name[static_cast<std::size_t>(IDItem)]);
    SetSprite(UI_Icon, HP::HeroName[static_cast<std::size_t>(IDItem)]);
  }
  SetText(UI_Txt_Mess, strMess);
}

void WindowsUIConvert::OnClickOK() {
  // A second press while the dialog zooms away must not buy the souls twice.
  if (closing()) return;
  const double price = PriceItem;
  // An offer for no hero, or a negative one, sells nothing.
  const bool valid = HP::IsHero(IDItem) && NumberItem >= 0 && price >= 0;
  if (valid && GameVariables::Jewel >= price) {
    GameVariables::Jewel -= price;
    HP::HeroSoul[static_cast<std::size_t>(IDItem)] += NumberItem;
    // This only marks a write as pending; it lands at the end of the frame or at the store's next
    // read.
    LifeCycleGame::SaveNow();
    if (auto* window = target.get())
      if (auto* skill = window->GetComponent<WindowsHeroSkill>()) skill->UpgradeSkill();
  } else if (valid) {
    if (auto* dialog = UI_Dialog.get()) {
      if (auto* d = dialog->GetComponent<DialogController>()) {
        d->IndexDialog = GameVariables::DialogNotEnough;
        d->strMessage = kNotEnough;
      }
      dialog->SetActive(true);
    }
  }
  Close();
}

}  // namespace game
