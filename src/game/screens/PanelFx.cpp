/*
 * Scales a popup in and out with tweens and plays named effects through the scene's audio service.
 */
#include "game/screens/PanelFx.h"

#include "game/core/GameVariables.h"
#include "platform/scene/Scene.h"
#include "platform/services/Audio.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace game {

void PanelFx::ZoomIn(engine::GameObject& popup) {
  // An older zoom left running would go on writing the same scale.
  engine::Tweens::Kill(popup);
  popup.transform().localScale = glm::vec3(0.0f);
  engine::Tweens::Scale(popup, glm::vec3(1.0f), 0.25f).SetEase(engine::Ease::OutBack, 3.0f);
}

void PanelFx::ZoomOut(engine::GameObject& popup, std::function<void()> done) {
  engine::Tweens::Kill(popup);
  engine::Tweens::Scale(popup, glm::vec3(0.0f), 0.25f).SetEase(engine::Ease::InBack).OnComplete(std::move(done));
}

void PanelFx::PlayAudio(engine::Scene& scene, std::string_view name) {
  // Without services, as without an audio service, the call does nothing.
  if (GameVariables::Audio != 1 || !scene.hasServices()) return;
  if (auto* audio = scene.services().audio) audio->PlaySound(name);
}

}  // namespace game
