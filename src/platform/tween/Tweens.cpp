/*
 * Turns factory calls into records in the tween pool of the object's scene and returns handles
 * that name a record by index and generation. The object's own property is not touched here; a
 * record only carries the target and settings until the pass picks it up. The factories get the
 * system by reference, while Kill and Count look it up by pointer and take null to mean that the
 * scene has no tweens.
 */
#include "platform/tween/Tweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenSystem.h"

namespace engine {

namespace {

using Kind = TweenSystem::Kind;

TweenSystem& SystemOf(GameObject& obj) { return obj.scene().System<TweenSystem>(FramePhase::Tweens); }

Tween Make(GameObject& obj, Kind kind, float duration, glm::vec3 to, uint8_t axis = 0) {
  TweenSystem& sys = SystemOf(obj);
  TweenSystem::Data& d = sys.Create(obj, kind, duration);
  d.to = to;
  d.axis = axis;
  return sys.Handle(d);
}

}  // namespace

Tween Tweens::Move(GameObject& obj, glm::vec3 worldTarget, float duration) {
  return Make(obj, Kind::Move, duration, worldTarget);
}

Tween Tweens::LocalMove(GameObject& obj, glm::vec3 localTarget, float duration) {
  return Make(obj, Kind::LocalMove, duration, localTarget);
}

Tween Tweens::LocalMoveX(GameObject& obj, float x, float duration) {
  return Make(obj, Kind::LocalAxis, duration, glm::vec3(x, 0, 0), 0);
}

// The target sits in x whichever axis moves, and the last argument picks the coordinate: y = 5
// gives to = (5, 0, 0) with axis 1.
Tween Tweens::LocalMoveY(GameObject& obj, float y, float duration) {
  return Make(obj, Kind::LocalAxis, duration, glm::vec3(y, 0, 0), 1);
}

Tween Tweens::LocalMoveZ(GameObject& obj, float z, float duration) {
  return Make(obj, Kind::LocalAxis, duration, glm::vec3(z, 0, 0), 2);
}

Tween Tweens::Path(GameObject& obj, std::vector<glm::vec3> waypoints, float duration, PathType type, PathMode mode,
                   int resolution) {
  TweenSystem& sys = SystemOf(obj);
  TweenSystem::Data& d = sys.Create(obj, Kind::Path, duration);
  // The course shares its storage with d.from, so writing from on a path tween would overwrite the
  // pointer.
  sys.SetPath(d, std::move(waypoints), type, mode, resolution);
  return sys.Handle(d);
}

Tween Tweens::Scale(GameObject& obj, glm::vec3 localScale, float duration) {
  return Make(obj, Kind::Scale, duration, localScale);
}

Tween Tweens::Rotate(GameObject& obj, glm::vec3 euler, float duration) {
  return Make(obj, Kind::Rotate, duration, euler);
}

Tween Tweens::Fade(GameObject& obj, float alpha, float duration) {
  return Make(obj, Kind::Fade, duration, glm::vec3(alpha, 0, 0));
}

Tween Tweens::Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  TweenSystem& sys = SystemOf(owner);
  TweenSystem::Data& d = sys.Create(owner, Kind::Value, duration);
  // There is no object property to read a start from, so both ends are stored at creation.
  d.from.x = from;
  d.to.x = to;
  sys.ColdOf(d).onUpdate = std::move(onUpdate);
  return sys.Handle(d);
}

Tween Tweens::Sequence(GameObject& owner) {
  TweenSystem& sys = SystemOf(owner);
  // The duration is 0 for now, as the length depends on children appended later.
  return sys.Handle(sys.Create(owner, Kind::Sequence, 0));
}

void Tweens::Kill(GameObject& obj, bool complete) {
  if (auto* sys = obj.scene().GetSystem<TweenSystem>()) sys->KillAll(obj.id(), complete);
}

size_t Tweens::Count(GameObject& obj) {
  auto* sys = obj.scene().GetSystem<TweenSystem>();
  return sys ? sys->Count(obj.id()) : 0;
}

}  // namespace engine
