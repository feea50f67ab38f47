/*
 * Picks the hero to reveal, shows its picture and grants it on confirm. Awake wires the button,
 * Start settles iD, and OnClickOK reads that same iD, so the hero shown is the one paid out. Both
 * check the id before using it as an index.
 */
#include "game/screens/WindowsNewHero.h"

#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

#include <functional>

namespace game {

engine::GameObject* WindowsNewHero::FindConfirmButton(engine::GameObject& window) {
  // A std::function, because the lambda has to call itself. Depth first, a parent before its
  // children; the first match wins, and null means Awake wires nothing.
  std::function<engine::GameObject*(engine::GameObject&)> search = [&](engine::GameObject& o) -> engine::GameObject* {
    if (o.name == kConfirmButton) return &o;
    for (engine::GameObject* c : o.children())
      if (engine::GameObject* hit = search(*c)) return hit;
    return nullptr;
  };
  return search(window);
}

void WindowsNewHero::Awake() {
  if (engine::GameObject* ok = FindConfirmButton(gameObject()))
    if (auto* button = ok->GetComponent<engine::Button>()) button->onClick = [this] { OnClickOK(); };
}

void WindowsNewHero::Start() {
  if (IndexNewHero == 1) {
    // Without services or a random source the choice falls to hero 0.
    iD = scene().hasServices() && scene().services().random ? scene().services().random->Range(0, 3) : 0;
  } else if (IndexNewHero == 2) {
    iD = iDUnlock;
  }
  if (HeroProperties::IsHero(iD))
    if (engine::GameObject* picture = Heroes[static_cast<size_t>(iD)].get()) picture->SetActive(true);
}

void WindowsNewHero::OnClickOK() {
  // The window goes at the end of the frame; a second press before then must not pay again.
  if (confirmed_) return;
  confirmed_ = true;
  if (GameVariables::TutorialIndex == 9) {
    EventManager::FireCloseTutorialListener();
    EventManager::FireOpenTutorialListener();
    gameObject().layer = engine::Layers::Tutorial;
  }
  if (HeroProperties::IsHero(iD)) {
    const auto i = static_cast<size_t>(iD);
    if (HeroProperties::HeroUnlock[i] != 0) {
      // A hero already unlocked with 5 souls ends at 15; its level stays.
      HeroProperties::HeroSoul[i] += kSoulsForKnownHero;
    } else {
      HeroProperties::HeroUnlock[i] = 1;
      // Unlock flag and level are both written before either listener fires, so listeners read the
      // finished state.
      HeroProperties::HeroLevel[i] += 1;
      EventManager::FireHeroUnlockListener(iD);
      EventManager::FireHeroLevelUpListener(iD);
    }
  }
  if (engine::GameObject* t = target.get()) scene().Destroy(*t);
  scene().Destroy(gameObject());
  LifeCycleGame::SaveNow();  // the hero or its souls, and a gift's restarted countdown
}

}  // namespace game
