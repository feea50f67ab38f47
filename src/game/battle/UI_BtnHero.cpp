/*
 * Shows which hero waits to be unlocked and opens the window for it on a tap. Awake connects the
 * button to OnClickOpen and Start fills in the icon and name; an ID outside the hero range makes
 * both Start and OnClickOpen do nothing. window_ remembers the opened window and blocks further
 * taps while it refers to one.
 */
#include "game/battle/UI_BtnHero.h"

#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/screens/WindowsNewHero.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

void UI_BtnHero::Awake() {
  if (auto* button = gameObject().GetComponent<engine::Button>()) button->onClick = [this] { OnClickOpen(); };
}

void UI_BtnHero::Start() {
  if (!HeroProperties::IsHero(HeroID)) return;
  const auto i = static_cast<size_t>(HeroID);
  if (auto* icon = SpriteIcon.get()) icon->sprite = HeroProperties::HeroName[i];
  if (auto* text = TextHeroName.get()) text->text = HeroProperties::Name[i];
}

void UI_BtnHero::OnClickOpen() {
  // A second tap while the window is open would open a second window and pay its souls twice.
  if (window_ || !UI_New_Hero || !HeroProperties::IsHero(HeroID)) return;
  engine::GameObject& window = scene().Instantiate(*UI_New_Hero, glm::vec3(0.0f), 0.0f);
  window_.Reset(&window);
  if (auto* w = window.GetComponent<WindowsNewHero>()) {
    w->IndexNewHero = 2;
    w->iDUnlock = HeroID;
    w->target.Reset(&gameObject());
  }
  // Marked as soon as the window opens, without waiting for its confirm button.
  GameVariables::Unlocks[static_cast<size_t>(HeroID)] = -1;
  if (GameVariables::TutorialIndex == 8) {
    // The confirm button changes layer before the two events, so it is already there when the
    // tutorial opens again.
    if (engine::GameObject* ok = WindowsNewHero::FindConfirmButton(window)) ok->layer = engine::Layers::Tutorial;
    EventManager::FireCloseTutorialListener();
    EventManager::FireOpenTutorialListener();
  }
}

}  // namespace game
