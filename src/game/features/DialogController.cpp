/*
 * Answers a shared confirmation dialog: OnClickOK picks the action from IndexDialog, runs it and
 * closes the window. The battle controller and the HUD are found on demand and may be missing, in
 * which case their actions are skipped. Purchases compare GameVariables::Jewel with the price, and
 * the hero purchase saves the game right after charging.
 */
#include "game/features/DialogController.h"

#include "game/battle/GameController.h"
#include "game/content/HeroTemplates.h"
#include "game/core/GameVariables.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/UIController.h"
#include "game/screens/WindowsHeroSkill.h"
#include "game/screens/WindowsNewHero.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"
#include "platform/services/Native.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

namespace game {

using GV = GameVariables;

void DialogController::Start() {
  Battle();
  HudWindow::Start();
}

// Found by tag on first use and then cached; a failed lookup is tried again on the next call.
GameController* DialogController::Battle() {
  if (!_gamecontroller)
    if (auto* o = scene().FindWithTag(GameController::kTag)) _gamecontroller.Reset(o->GetComponent<GameController>());
  return _gamecontroller.get();
}

void DialogController::OnOpen() {
  widgets::SetText(txtMessage, strMessage);
  // The content shifts left by 1.5 while the sliding panel is out, else it is centred.
  if (auto* content = Content.get())
    content->transform().SetLocalPosition({UIController::_bSlider ? kShiftedX : 0.0f, 0.0f, 0.0f});
}

void DialogController::ToHudTab(int tab) {
  UIController* hud = Hud();
  if (!hud) return;
  // Called only while the panel is not out, before the tab is selected.
  if (!UIController::_bSlider) hud->onClickOutSlider();
  // Closing a skill window that is not open would only play its closing sound.
  if (auto* skill = _windowsSkill.get(); skill && skill->isActiveAndEnabled()) skill->onClickClose();
  hud->SetButtonSelected(tab);
}

void DialogController::OpenHero(int price, int firstHero, int endHero) {
  engine::Scene& s = scene();
  // A balance equal to the price is enough: with 180 jewels the 180 hero is sold and 0 remain,
  // with 179 only the alert appears.
  if (GV::Jewel < price) {
    if (s.hasServices() && s.services().native) s.services().native->Alert(kAlertTitle, kAlertMessage, kAlertButton);
    return;
  }
  if (UIController* hud = Hud()) hud->onClickOutSlider();
  ShowNewHero(s, UI_NewHero, firstHero, endHero);
  GV::Jewel -= price;
  LifeCycleGame::SaveNow();
}

void DialogController::ShowNewHero(engine::Scene& s, const std::optional<engine::Template>& newHero, int firstHero,
                                   int endHero) {
  // A template set by the layout wins over the scene's own.
  const engine::Template* window = newHero ? &*newHero : s.templates().Find(HeroTemplates::kNewHeroWindow);
  if (!window) return;
  engine::GameObject& obj = s.Instantiate(*window, glm::vec3(0.0f));
  if (auto* w = obj.GetComponent<WindowsNewHero>()) {
    w->IndexNewHero = 0;
    engine::Random* random = s.hasServices() ? s.services().random : nullptr;
    // The end is exclusive: 0 and 10 draw a hero from 0 to 9, and 10 and 30 one from 10 to 29.
    // Without a random service it is the first hero of the range.
    w->iD = random ? random->Range(firstHero, endHero) : firstHero;
  }
}

void DialogController::OnClickOK() {
  // Once the closing has begun the answer is given: a second press must not charge again.
  if (closing()) return;
  switch (IndexDialog) {
    case GV::DialogMessage:
      ToHudTab(0);
      break;
    case GV::DialogOpenHero80:
      OpenHero(kHero80Price, 0, 10);
      break;
    case GV::DialogOpenHero160:
      OpenHero(kHero160Price, 10, 30);
      break;
    case GV::DialogFreezeTime:
      // Paid only when the boss clock can still be frozen.
      if (GameController* gc = Battle()) gc->BuyFreezeTime();
      break;
    case GV::DialogAutoRobot:
      if (auto* robot = _windowsAutotap.get()) scene().SendMessage(*robot, "NewAuto");
      break;
    case GV::DialogNotEnough:
      ToHudTab(4);
      break;
    case kOwnAction: {
      // Closed first: the action may load the scene again.
      auto action = std::move(onConfirmed);
      onConfirmed = nullptr;
      Close();
      if (action) action();
      return;
    }
    default:
      // An unknown kind leaves the dialog open.
      return;
  }
  Close();
}

}  // namespace game
