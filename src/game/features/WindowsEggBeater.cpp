/*
 * Sells two prize boxes for Jewel. A click counts only while the window is active and not closing;
 * it compares the balance with the price, subtracts it and instantiates a prize window. The small
 * box's prize is drawn here and written into its window, while the big box's window draws its own.
 * Too low a balance goes to NotEnough, which leaves Jewel untouched.
 */
#include "game/features/WindowsEggBeater.h"

#include "game/battle/PickupEffects.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/features/AudioController.h"
#include "game/features/DialogController.h"
#include "game/features/WindowsUI30.h"
#include "game/screens/UIController.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace game {

using GV = GameVariables;

WindowsEggBeater::WindowsEggBeater() {
  openSound = AudioController::effect_open_windows;
  closeSound = AudioController::effect_close_windows;
}

void WindowsEggBeater::NotEnough() {
  gameObject().SetActive(false);
  engine::GameObject* dialog = UI_Dialog.get();
  if (!dialog) return;
  if (auto* d = dialog->GetComponent<DialogController>()) {
    d->IndexDialog = GV::DialogNotEnough;
    d->strMessage = UIController::kNotEnoughMessage;
  }
  // The index and message are set before the dialog is activated, so it opens with them in place.
  dialog->SetActive(true);
}

void WindowsEggBeater::OnClick30() {
  // The window is on its way out: a press now would buy a second box.
  if (closing() || !isActiveAndEnabled()) return;
  // A balance equal to the price is enough: 30 buys the box and leaves 0, while 29 opens the
  // dialog.
  if (GV::Jewel < kSmallPrice) {
    NotEnough();
    return;
  }
  GV::Jewel -= kSmallPrice;
  engine::Random& random = PickupEffects::Random(scene());
  if (UI30) {
    engine::GameObject& obj = scene().Instantiate(*UI30, glm::vec3(0.0f));
    if (auto* w = obj.GetComponent<WindowsUI30>()) {
      // Range excludes its upper bound, so this gives 0, 1 or 2. The prize fields must be filled
      // before WindowsUI30::Start runs, since it copies them to the screen.
      switch (random.Range(0, 3)) {
        case 0:
          w->Type = WindowsUI30::kCrystals;
          w->NameItem = kCrystalSprite;
          w->NumberItem = NgocXanh[static_cast<size_t>(random.Range(0, 3))];
          break;
        case 1:
          w->Type = WindowsUI30::kDiamonds;
          w->NameItem = kDiamondSprite;
          w->NumberItem = NgocTim[static_cast<size_t>(random.Range(0, 2))];
          break;
        default: {
          const int h = random.Range(0, kSmallSoulHeroes);
          w->Type = WindowsUI30::kSouls;
          w->HeroID = h;
          w->NameItem = HeroProperties::HeroName[static_cast<size_t>(h)];
          w->NumberItem = NhanVat[static_cast<size_t>(random.Range(0, 2))];
        }
      }
    }
  }
  Close();
}

void WindowsEggBeater::OnClick500() {
  if (closing() || !isActiveAndEnabled()) return;
  if (GV::Jewel < kBigPrice) {
    NotEnough();
    return;
  }
  GV::Jewel -= kBigPrice;
  if (UI50) scene().Instantiate(*UI50, glm::vec3(0.0f));
  // Hidden at once instead of through Close(); isActiveAndEnabled() then turns away a further
  // press.
  gameObject().SetActive(false);
}

}  // namespace game
