/*
 * Scans the player's static skill arrays first and asks the HUD only when one skill looks ready,
 * then clicks the button of each skill the HUD confirms. The arrays only open the gate; SkillReady
 * decides.
 */
#include "app/SimSkills.h"

#include <string>

#include "game/core/PlayerProperties.h"
#include "game/screens/UIController.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"

namespace app {

using PP = game::PlayerProperties;

int SimSkills::BeforeFrame() {
  // Most frames every skill is locked or cooling down: the HUD is asked only when one may be ready.
  bool maybe = false;
  for (int k = 0; k < game::UIController::kSkills; ++k) {
    const auto i = static_cast<size_t>(k);
    maybe = maybe || (PP::PlayerSkinUnlock[i] != 0 && PP::PlayerSkinTime[i] == 0);
  }
  if (!maybe) return 0;
  engine::GameObject* root = scene_.FindWithTag(game::UIController::kTag);
  auto* hud = root ? root->GetComponent<game::UIController>() : nullptr;
  if (!hud) return 0;
  int pressed = 0;
  for (int k = 0; k < game::UIController::kSkills; ++k) {
    if (!hud->SkillReady(k)) continue;
    engine::GameObject* button = lookup_.Find("Skill" + std::to_string(k));
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    // A missing button or a refused click is passed over uncounted, so the totals and the returned
    // number hold accepted presses only.
    if (b && b->Click()) {
      ++bySkill_[static_cast<size_t>(k)];
      ++total_;
      ++pressed;
    }
  }
  return pressed;
}

}  // namespace app
