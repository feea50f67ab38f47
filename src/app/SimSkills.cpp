#include "app/SimSkills.h"

#include <string>

#include "game/screens/UIController.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"

namespace app {

int SimSkills::BeforeFrame() {
  engine::GameObject* root = scene_.FindWithTag(game::UIController::kTag);
  auto* hud = root ? root->GetComponent<game::UIController>() : nullptr;
  if (!hud) return 0;
  int pressed = 0;
  for (int k = 0; k < game::UIController::kSkills; ++k) {
    if (!hud->SkillReady(k)) continue;
    engine::GameObject* button = lookup_.Find("Skill" + std::to_string(k));
    auto* b = button ? button->GetComponent<engine::Button>() : nullptr;
    if (b && b->Click()) {
      ++bySkill_[static_cast<size_t>(k)];
      ++total_;
      ++pressed;
    }
  }
  return pressed;
}

}  // namespace app
