/*
 * Zooms a window's content up from nothing when it is enabled and back down on Close, after which
 * the object is deactivated. closing_ marks the way out, and zoom_ keeps the latest tween so that
 * OnDisable can stop it. Without content, both directions finish immediately.
 */
#include "game/features/WindowAnimation.h"

#include "game/features/AudioController.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

void WindowAnimation::OnEnable() {
  closing_ = false;
  OnOpen();
  if (!openSound.empty()) AudioController::Play(openSound);
  engine::GameObject* content = Content.get();
  if (!content) {
    OnCompleteZoomIn();
    return;
  }
  engine::Tweens::Kill(*content);
  // Taken before the scale is zeroed, because this is the size the zoom grows to.
  openScale_ = content->transform().localScale();
  content->transform().SetLocalScale(glm::vec3(0.0f));
  engine::ObjectRef<WindowAnimation> self(this);
  zoom_ = engine::Tweens::Scale(*content, openScale_, kSeconds)
              .SetEase(engine::Ease::OutBack, kOpenOvershoot)
              .OnComplete([self] {
                if (auto* w = self.get(); w && !w->closing_ && w->isActiveAndEnabled()) w->OnCompleteZoomIn();
              });
}

void WindowAnimation::OnDisable() {
  // Tweens outlive a hidden window: stop the zoom and leave the body at its full size, so the
  // next opening grows to that size and not to where the zoom was caught.
  if (zoom_.IsActive()) {
    zoom_.Kill();
    // Hidden while opening, the body gets the size it was growing to; hidden while closing, it
    // gets scale 1, as after a finished close.
    if (auto* content = Content.get()) content->transform().SetLocalScale(closing_ ? glm::vec3(1.0f) : openScale_);
  }
  closing_ = false;
}

bool WindowAnimation::Close() {
  // Returns false for a second call or a hidden window, so the sound and zoom-out start once per
  // closing.
  if (closing_ || !isActiveAndEnabled()) return false;
  closing_ = true;
  if (!closeSound.empty()) AudioController::Play(closeSound);
  engine::GameObject* content = Content.get();
  if (!content) {
    FinishClose();
    return true;
  }
  engine::Tweens::Kill(*content);
  engine::ObjectRef<WindowAnimation> self(this);
  zoom_ = engine::Tweens::Scale(*content, glm::vec3(0.0f), kSeconds)
              .SetEase(engine::Ease::InBack)
              .OnComplete([self] {
                if (auto* w = self.get()) w->FinishClose();
              });
  return true;
}

void WindowAnimation::FinishClose() {
  // OnDisable clears closing_, so a completion arriving after the window was hidden does nothing.
  if (!closing_) return;
  closing_ = false;
  OnCompleteZoomOut();
}

void WindowAnimation::OnCompleteZoomOut() {
  gameObject().SetActive(false);
  if (auto* content = Content.get()) content->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace game
