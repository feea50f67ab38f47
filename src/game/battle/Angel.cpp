/*
 * Moves the angel along its path with a tween and answers a touch on the way. Waypoint callbacks
 * pause the tween and a routine resumes it. A touch sets caught_, which stops further rests and
 * catches, and replaces the course with a straight escape while a second routine runs the gift
 * box. Both flights end in OnComplete, which destroys the object.
 */
#include "game/battle/Angel.h"

#include "game/core/GameVariables.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {
constexpr const char* kHudTag = "_UIController";
constexpr const char* kOpenBonusWindow = "onClickWindowsAds";
}  // namespace

void Angel::Start() {
  // A course needs a start and an end; with fewer points the angel is removed at once.
  if (path.size() < 2) {
    OnComplete();
    return;
  }
  EndPoint = path.back();
  transform().SetPosition(path.front());
  // The callbacks hold a reference that can turn null, in case the tween outlives the angel.
  engine::ObjectRef<Angel> self(this);
  course_ = engine::Tweens::Path(gameObject(), std::vector<glm::vec3>(path.begin() + 1, path.end()), seconds)
                .SetEase(engine::Ease::Linear)
                .OnWaypoint([self](int i) {
                  if (auto* a = self.get()) a->OnWaypointChange(i);
                })
                .OnComplete([self] {
                  if (auto* a = self.get()) a->OnComplete();
                });
}

void Angel::OnWaypointChange(int waypointIndex) {
  if (caught_ || waypointIndex <= 0 || waypointIndex % 2 != 0) return;
  // With seven points the rests fall at 2 and 4, while 6 is the end.
  if (waypointIndex >= static_cast<int>(path.size()) - 1) return;  // the end: nothing to rest for
  course_.Pause();
  StartRoutine(PathDelay());
}

engine::Routine Angel::PathDelay() {
  co_await engine::Wait(kRestSeconds);
  // A catch during the rest has already killed the course, so it must not be played again.
  if (!caught_) course_.Play();
}

void Angel::onTouchAngel() {
  if (caught_) return;
  caught_ = true;
  // Switched off first: however often it is touched on its way out, it counts once.
  if (auto* b = touchArea.get()) b->interactable = false;
  GameVariables::TapAngel += 1;
  if (auto* a = anim.get()) a->SetAnimation(0, kCatchAnimation, true);
  StartRoutine(SpawnBox());
  // Ended before the escape starts, or two tweens would move the angel at once.
  course_.Kill();
  engine::ObjectRef<Angel> self(this);
  engine::Tweens::Move(gameObject(), EndPoint, kEscapeSeconds).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (auto* a = self.get()) a->OnComplete();
  });
}

engine::Routine Angel::SpawnBox() {
  // With no gift box the bonus window does not open either.
  if (!GiftBox) co_return;
  engine::GameObject* anchor = Box.get();
  const glm::vec3 at = anchor ? anchor->transform().position() : transform().position();
  engine::ObjectRef<> box(scene().Instantiate(*GiftBox, at));
  co_await engine::Wait(kBoxOpensAfter);
  if (auto* b = box.get())
    if (auto* a = b->GetComponent<engine::SkeletonAnimation>()) a->SetAnimation(0, kOpenAnimation, false);
  if (engine::GameObject* hud = scene().FindWithTag(kHudTag)) scene().SendMessage(*hud, kOpenBonusWindow);
  co_await engine::Wait(kBoxGoesAfter);
  // The box goes 3 s after the catch, a second before the escape ends.
  if (auto* b = box.get()) scene().Destroy(*b);
}

void Angel::OnComplete() { scene().Destroy(gameObject()); }

}  // namespace game
