#include "game/persistence/OfflineGold.h"

#include "game/battle/GameController.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SavePrefs.h"
#include "game/persistence/WindowsOffline.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/store/StoreError.h"

#include <algorithm>

namespace game {

namespace {
constexpr const char* kStampKey = "OfflineGold";
}

bool OfflineGold::Measure() {
  if (!scene().hasServices() || !scene().services().clock) return false;
  const engine::Clock& clock = *scene().services().clock;
  currentDate = clock.Now();
  engine::SettingsStore* store = scene().services().store;
  if (!store) return false;
  std::optional<int64_t> stamp;
  try {
    if (!store->HasKey(kStampKey)) return false;
    SavePrefs prefs(*store, LifeCycleGame::log);
    stamp = prefs.GetStamp(kStampKey);
  } catch (const engine::StoreError& e) {
    // Nothing is offered for an absence that cannot be measured.
    difference = {};
    if (!storeErrorTold_) {
      storeErrorTold_ = true;
      SaveFiles::Tell(scene().services().native, "Save",
                      std::string("The time away could not be read (") + e.what() + "). No offline gold this time.");
    }
    return true;
  }
  auto when = stamp ? clock.FromBinary(*stamp) : std::nullopt;
  // An unreadable stamp offers nothing rather than an absence measured from year one.
  if (!when) return false;
  oldDate = *when;
  difference = currentDate - oldDate;
  return true;
}

void OfflineGold::ShowButton() {
  auto* button = BtnRevice.get();
  if (minutes() <= 0) {
    if (button) button->SetActive(false);
    return;
  }
  if (button) button->SetActive(true);
  // Slides in: x jumps to 0, then eases back to where it stands.
  if (slideElapsed_ < 0) slideFromX_ = transform().localPosition().x;
  transform().SetLocalX(0);
  slideElapsed_ = 0;
}

void OfflineGold::OnEnable() {
  if (Measure()) ShowButton();
}

void OfflineGold::OnApplicationPause(bool paused) {
  if (paused) return;
  Measure();
  ShowButton();  // with the last measurement when there is no stamp
}

void OfflineGold::Update(float dt) {
  if (slideElapsed_ < 0) return;
  slideElapsed_ += dt;
  const float t = std::min(slideElapsed_ / kSlideSeconds, 1.0f);
  const float eased = 1 - (1 - t) * (1 - t);
  transform().SetLocalX(slideFromX_ * eased);
  if (t >= 1) slideElapsed_ = -1;
}

void OfflineGold::OnClickRevice() {
  const int m = minutes();
  // A clock set back gives a negative m: that offers nothing, as zero does.
  if (m <= 0) return;
  // Taken already: the button is hidden until the next measurement offers again.
  if (auto* button = BtnRevice.get(); button && !button->activeInHierarchy()) return;
  auto* windowObj = WindowsOffline.get();
  auto* window = windowObj ? windowObj->GetComponent<game::WindowsOffline>() : nullptr;
  if (!window) return;
  const double baseGold = _gamecontroller ? _gamecontroller->baseGold : 0;
  window->gold = static_cast<double>(m) * baseGold * 10;
  window->_target = BtnRevice;
  // A window still open is shown afresh, so its amount and looks are those of this press.
  if (windowObj->activeSelf()) windowObj->SetActive(false);
  windowObj->SetActive(true);
}

}  // namespace game
