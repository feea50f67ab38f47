/*
 * Restores the scale remembered from the first call before each new yoyo tween, so one ScalePulse
 * must keep serving the same object.
 */
#include "game/battle/ScalePulse.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void ScalePulse::Start(engine::GameObject& obj, glm::vec3 to, float seconds, int loops, engine::Ease ease) {
  tween_.Kill();
  if (!placed_) placed_ = obj.transform().localScale();
  obj.transform().SetLocalScale(*placed_);
  tween_ = engine::Tweens::Scale(obj, to, seconds).SetEase(ease).SetLoops(loops, engine::LoopType::Yoyo);
}

}  // namespace game
