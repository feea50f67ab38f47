#include "platform/input/Input.h"

#include "platform/input/Button.h"
#include "platform/input/Cameras.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

Input& Input::Of(Scene& scene) { return scene.System<Input>(FramePhase::Input); }

void Input::InjectTouch(int fingerId, TouchPhase phase, glm::vec2 px) { touchQueue_.push_back({fingerId, phase, px}); }

void Input::InjectMouse(int button, bool down, glm::vec2 px) { mouseQueue_.push_back({button, down, px}); }

void Input::InjectMouseMove(glm::vec2 px) { mouseQueue_.push_back({-1, false, px}); }

void Input::InjectBackKey() { ++backKeyPending_; }

void Input::InjectScroll(float notches) {
  if (std::isfinite(notches)) scrollPending_ += notches;
}

const Touch& Input::GetTouch(int i) const {
  if (i < 0 || i >= touchCount()) throw std::out_of_range("no touch " + std::to_string(i));
  return touches_[static_cast<size_t>(i)];
}

bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && down_[b]; }
bool Input::GetMouseButton(int b) const { return b >= 0 && b < kMouseButtons && held_[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && up_[b]; }

bool Input::IsPointerOverUI(int pointerId) const {
  return std::find(overUI_.begin(), overUI_.end(), pointerId) != overUI_.end();
}

std::optional<Press> Input::PrimaryPress() const {
  for (const Touch& t : touches_)
    if (t.phase == TouchPhase::Began) return Press{t.fingerId, t.position};
  if (down_[0]) return Press{kMouse, mousePosition_};
  return std::nullopt;
}

Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::Step(Scene& scene, float dt) {
  StepTouches();
  StepMouse();
  backKeyDown_ = backKeyPending_ > 0;
  if (backKeyDown_) --backKeyPending_;
  scroll_ = std::clamp(scrollPending_, -100.0f, 100.0f);
  scrollPending_ = 0;
  DispatchPresses(scene);
}

void Input::StepTouches() {
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  // deltaPosition holds the frame's start position until the events are in.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = t.position;
  }
  blocked_.clear();
  touchDeferred_.clear();
  for (const TouchEvent& e : touchQueue_) {
    if (std::find(blocked_.begin(), blocked_.end(), e.fingerId) != blocked_.end()) {
      touchDeferred_.push_back(e);
      continue;
    }
    Touch* t = FindTouch(e.fingerId);
    switch (e.phase) {
      case TouchPhase::Began:
        if (!t) {
          touches_.push_back({e.fingerId, e.position, e.position, TouchPhase::Began});
          blocked_.push_back(e.fingerId);
        } else {  // a second begin without an end: the finger only moved
          t->position = e.position;
          t->phase = TouchPhase::Moved;
        }
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (!t) break;  // a finger we never saw begin
        if (e.phase == TouchPhase::Moved || e.position != t->position) t->phase = TouchPhase::Moved;
        t->position = e.position;
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (!t) break;
        t->position = e.position;
        t->phase = e.phase;
        blocked_.push_back(e.fingerId);
        break;
    }
  }
  touchQueue_.swap(touchDeferred_);
  touchDeferred_.clear();
  for (Touch& t : touches_) t.deltaPosition = t.position - t.deltaPosition;
}

void Input::StepMouse() {
  down_.fill(false);
  up_.fill(false);
  mouseDeferred_.clear();
  bool blocked = false;  // after one change of a button, the rest waits: each is seen in its own frame
  for (const MouseEvent& e : mouseQueue_) {
    if (blocked) {
      mouseDeferred_.push_back(e);
      continue;
    }
    mousePosition_ = e.position;
    if (e.button < 0 || e.button >= kMouseButtons) continue;
    const auto b = static_cast<size_t>(e.button);
    if (e.down && !held_[b]) {
      held_[b] = down_[b] = blocked = true;
    } else if (!e.down && held_[b]) {
      held_[b] = false;
      up_[b] = blocked = true;
    }
  }
  mouseQueue_.swap(mouseDeferred_);
  mouseDeferred_.clear();
}

Button* Input::ButtonUnder(Scene& scene, glm::vec2 px, bool* overUI) {
  // Looked up per press: a click may change the mask or remove the camera.
  Camera* cam = Cameras::Interface(scene);
  if (!cam) return nullptr;
  if (Collider2D* hit = Physics2D::Raycast(scene, *cam, px, cam->eventMask)) {
    GameObject& obj = hit->gameObject();
    Button* button = obj.GetComponent<Button>();
    if (overUI) *overUI = button || obj.layer == Layers::UI || obj.layer == Layers::Tutorial;
    return button;
  }
  // The interface lies over the battlefield, so a button there (a hero's ultimate) is reached
  // only through a gap in it; and not at all while the interface limits presses to a layer.
  const bool limited = (cam->eventMask & cam->cullingMask) != cam->cullingMask;
  Camera* main = Cameras::Main(scene);
  if (limited || !main || main == cam) return nullptr;
  Collider2D* hit = Physics2D::Raycast(scene, *main, px, ~cam->cullingMask);
  Button* button = hit ? hit->gameObject().GetComponent<Button>() : nullptr;
  if (overUI && button) *overUI = true;
  return button;
}

void Input::DispatchReleases(Scene& scene) {
  for (size_t i = 0; i < heldPresses_.size();) {
    HeldPress& h = heldPresses_[i];
    std::optional<glm::vec2> at;
    bool lifted = false, gone = false;
    if (h.pointerId == kMouse) {
      at = mousePosition_;
      lifted = up_[0];
      gone = !held_[0] && !up_[0];
    } else if (const Touch* t = FindTouch(h.pointerId)) {
      at = t->position;
      lifted = t->phase == TouchPhase::Ended;
      gone = t->phase == TouchPhase::Canceled;
    } else {
      gone = true;
    }
    if (at && glm::length(*at - h.start) > kDragThresholdPx) h.strayed = true;
    if (!lifted && !gone) {
      ++i;
      continue;
    }
    Button* button = h.button.get();
    const bool strayed = h.strayed;
    heldPresses_.erase(heldPresses_.begin() + static_cast<std::ptrdiff_t>(i));
    if (!lifted || strayed || !button || ButtonUnder(scene, *at, nullptr) != button) continue;
    if (std::find(clicked_.begin(), clicked_.end(), button) != clicked_.end()) continue;
    clicked_.push_back(button);
    button->Click();  // may inject or press others: the loop re-reads its vector
  }
}

void Input::DispatchPresses(Scene& scene) {
  overUI_.clear();
  clicked_.clear();
  DispatchReleases(scene);
  auto press = [&](int pointerId, glm::vec2 px) {
    bool overUI = false;
    Button* button = ButtonUnder(scene, px, &overUI);
    if (overUI) overUI_.push_back(pointerId);
    if (button && button->clickOnRelease) {
      std::erase_if(heldPresses_, [&](const HeldPress& h) { return h.pointerId == pointerId; });
      heldPresses_.push_back({pointerId, ObjectRef<Button>(button), px});
      return;
    }
    // Once per frame: a touch that also arrives as a mouse click must not buy twice.
    if (!button || std::find(clicked_.begin(), clicked_.end(), button) != clicked_.end()) return;
    clicked_.push_back(button);
    button->Click();
  };
  // Indexed by count: touches_ does not change here, but keep it robust to a handler that injects.
  for (size_t i = 0; i < touches_.size(); ++i)
    if (touches_[i].phase == TouchPhase::Began) press(touches_[i].fingerId, touches_[i].position);
  if (down_[0]) press(kMouse, mousePosition_);
}

}  // namespace engine
