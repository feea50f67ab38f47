#include "platform/input/ScrollView.h"

#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollView::maxScroll() const {
  const float m = contentHeight - viewport.height;
  return std::isfinite(m) && m > 0 ? m : 0.0f;
}

void ScrollView::SetScroll(float units) {
  scroll_ = std::isfinite(units) ? std::clamp(units, 0.0f, maxScroll()) : 0.0f;
  Apply();
}

void ScrollView::ScrollToShow(float bottomY, float topOfItem) {
  // A content point at y shows at y + topY + scroll in the window's units.
  const float lo = viewport.y - topY - bottomY;        // least scroll that shows the bottom
  const float hi = viewport.yMax() - topY - topOfItem;  // most scroll that shows the top
  SetScroll(lo > hi ? hi : std::clamp(scroll_, lo, hi));
}

Rect ScrollView::WorldViewport() const {
  const Transform& t = transform();
  const glm::vec3 a = glm::vec3(t.LocalToWorld() * glm::vec4(viewport.x, viewport.y, 0, 1));
  const glm::vec3 b = glm::vec3(t.LocalToWorld() * glm::vec4(viewport.xMax(), viewport.yMax(), 0, 1));
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void ScrollView::OnDisable() {
  pointer_.reset();
  dragging_ = false;
}

void ScrollView::Update(float) {
  Track();
  Apply();
}

void ScrollView::Track() {
  Input* input = scene().GetSystem<Input>();
  // Nothing held, pressed or wheeled: nothing to follow (most frames; the camera is not looked up).
  if (input && !pointer_ && input->mouseScrollDelta() == 0 && !input->PrimaryPress()) return;
  Camera* cam = Cameras::Interface(scene());
  if (!input || !cam || !draggable) {
    OnDisable();
    return;
  }
  if (!pointer_ && input->mouseScrollDelta() != 0) {
    const glm::vec3 w = cam->ScreenToWorldPoint(input->mousePosition());
    const Rect window = WorldViewport();
    if (w.x >= window.x && w.x <= window.xMax() && w.y >= window.y && w.y <= window.yMax())
      scroll_ = std::clamp(scroll_ - input->mouseScrollDelta() * kWheelStep, 0.0f, maxScroll());
  }
  if (!pointer_) {
    const std::optional<Press> press = input->PrimaryPress();
    if (!press) return;
    const glm::vec3 w = cam->ScreenToWorldPoint(press->position);
    const Rect window = WorldViewport();
    if (w.x < window.x || w.x > window.xMax() || w.y < window.y || w.y > window.yMax()) return;
    Collider2D* hit = Physics2D::Raycast(scene(), *cam, press->position, cam->eventMask);
    if (!hit) return;
    const Transform& h = hit->gameObject().transform();
    auto within = [&h](const Transform& root) { return &h == &root || h.IsChildOf(root); };
    const GameObject* area = dragArea.get();
    if (!within(transform()) && !(area && within(area->transform()))) return;
    pointer_ = Pointer{press->pointerId, press->position, scroll_};
    dragging_ = false;
  }
  // Where the pointer is now, and whether it still holds.
  std::optional<glm::vec2> at;
  bool held = false;
  if (pointer_->id == Input::kMouse) {
    at = input->mousePosition();
    held = input->GetMouseButton(0);
  } else {
    for (int i = 0; i < input->touchCount(); ++i) {
      const Touch& t = input->GetTouch(i);
      if (t.fingerId != pointer_->id) continue;
      at = t.position;
      held = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }
  }
  if (at) {
    const glm::vec2 moved = *at - pointer_->start;
    if (!dragging_ && glm::length(moved) > Input::kDragThresholdPx) dragging_ = true;
    if (dragging_) {
      // Screen y runs down, world y up; a pixel is this many of the content's units.
      const float worldPerPixel = 2.0f * cam->orthographicSize / std::max(1.0f, cam->screenSize.y);
      const float scaleY = transform().lossyScale().y;
      const float unitsPerPixel = std::fabs(scaleY) > 1e-6f ? worldPerPixel / std::fabs(scaleY) : 0.0f;
      scroll_ = std::clamp(pointer_->startScroll - moved.y * unitsPerPixel, 0.0f, maxScroll());
      if (!std::isfinite(scroll_)) scroll_ = 0;
    }
  }
  if (!at || !held) OnDisable();
}

void ScrollView::Apply() {
  GameObject* c = content.get();
  if (!c) return;
  scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
  c->transform().SetLocalY(topY + scroll_);
  const bool newContent = c->id() != clippedContent_;
  if (newContent) {
    // A window of its own, so that the old content keeps the window it had.
    window_ = std::make_shared<Rect>();
    clip_ = ClipWindow(window_);
  }
  // The window moves only with this object (or a parent) or with a new viewport.
  const Transform& t = transform();
  t.LocalToWorld();
  if (newContent || t.worldStamp() != windowStamp_ || !(viewport == windowViewport_)) {
    *window_ = WorldViewport();
    windowStamp_ = t.worldStamp();
    windowViewport_ = viewport;
  }
  if (newContent) {
    ClipTree(*c);
    clippedContent_ = c->id();
    clippedAt_ = Transform::treeClock();
    return;
  }
  if (c->transform().treeVersion() <= clippedAt_) return;
  ClipJoined(*c, clippedAt_);
  clippedAt_ = Transform::treeClock();
}

void ScrollView::ClipTree(GameObject& obj) {
  for (auto& comp : obj.components()) comp->ClipTo(clip_);
  for (Transform* child : obj.transform().children()) ClipTree(child->gameObject());
}

// Below an object whose subtree changed since the last pass: its own components (one may be
// new), whatever joined it whole, and the children that changed in turn.
void ScrollView::ClipJoined(GameObject& obj, uint64_t since) {
  for (auto& comp : obj.components()) comp->ClipTo(clip_);
  for (Transform* child : obj.transform().children()) {
    if (child->joinedAt() > since) ClipTree(child->gameObject());
    else if (child->treeVersion() > since) ClipJoined(child->gameObject(), since);
  }
}

}  // namespace engine
