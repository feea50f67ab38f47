#pragma once
#include "platform/scene/ObjectRef.h"
#include "platform/scene/SceneSystem.h"

#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <vector>

namespace engine {

class Button;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};       // screen pixels, top left origin
  glm::vec2 deltaPosition{0.0f};  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

// A press that began this frame: a touch or the primary mouse button.
struct Press {
  int pointerId;  // the finger, or Input::kMouse
  glm::vec2 position;
};

// Touches, mouse, back key and the press of interface buttons, stepped first in every frame.
// Tests and the front end inject events at any time; they queue and become the state of the
// next frame at its input phase, which then holds until the input phase after it.
// Each begin and each end is seen in a frame of its own: a touch that began and ended between
// two frames shows Began in one frame and Ended in the next (a click likewise shows down, then
// up). Moves between two frames merge into one.
// Then every press that began this frame is ray cast through the interface camera, limited to
// its eventMask, and where it hits nothing there (and the eventMask limits nothing) through the
// main camera on the layers the interface does not draw: when the front-most collider's object
// has a Button that accepts, it is clicked, at most once a frame however many pointers land on
// it. The pointer counts as over the interface for this frame when that object has a Button
// (accepting or not) or lies on the UI or Tutorial layer. The front end should not report one tap as both a touch and a click.
// A Button that clicks on release is only remembered at the press; it is clicked in the frame
// the same pointer lifts, if it never strayed more than kDragThresholdPx from where it landed
// and the front-most collider under the lift is that button's again.
class Input : public SceneSystem {
 public:
  static constexpr int kMouse = -1;  // pointer id of the mouse
  static constexpr int kMouseButtons = 3;
  // Screen pixels a press may wander and still be a press; further, it is a drag.
  static constexpr float kDragThresholdPx = 12.0f;

  static Input& Of(Scene& scene);

  void InjectTouch(int fingerId, TouchPhase phase, glm::vec2 screenPx);
  void InjectMouse(int button, bool down, glm::vec2 screenPx);
  void InjectMouseMove(glm::vec2 screenPx);
  void InjectBackKey();
  // Mouse wheel notches; positive turns away from the user (towards the top of a list).
  void InjectScroll(float notches);

  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Oldest touch first. Throws std::out_of_range past touchCount().
  const Touch& GetTouch(int i) const;
  bool GetMouseButtonDown(int button) const;  // went down this frame
  bool GetMouseButton(int button) const;      // held
  bool GetMouseButtonUp(int button) const;    // went up this frame
  glm::vec2 mousePosition() const { return mousePosition_; }
  bool GetBackKeyDown() const { return backKeyDown_; }
  // Wheel notches of this frame, at mousePosition().
  float mouseScrollDelta() const { return scroll_; }
  // The press of this frame hit the interface: a finger id or kMouse.
  bool IsPointerOverUI(int pointerId = kMouse) const;
  // The first press of this frame: the first touch that began, else the primary mouse button.
  std::optional<Press> PrimaryPress() const;

  void Step(Scene& scene, float dt) override;

 private:
  struct TouchEvent {
    int fingerId;
    TouchPhase phase;
    glm::vec2 position;
  };
  struct MouseEvent {
    int button;  // -1: a move
    bool down;
    glm::vec2 position;
  };
  void StepTouches();
  void StepMouse();
  void DispatchPresses(Scene& scene);
  void DispatchReleases(Scene& scene);
  Button* ButtonUnder(Scene& scene, glm::vec2 px, bool* overUI);
  Touch* FindTouch(int fingerId);

  struct HeldPress {
    int pointerId;
    ObjectRef<Button> button;
    glm::vec2 start;
    bool strayed = false;
  };
  std::vector<HeldPress> heldPresses_;  // presses on click-on-release buttons, not lifted yet

  std::vector<TouchEvent> touchQueue_, touchDeferred_;
  std::vector<MouseEvent> mouseQueue_, mouseDeferred_;
  std::vector<Touch> touches_;
  std::vector<int> blocked_;    // fingers whose later events wait for the next frame
  std::vector<int> overUI_;     // pointers that hit the interface this frame
  std::vector<Button*> clicked_;  // buttons pressed this frame
  std::array<bool, kMouseButtons> held_{}, down_{}, up_{};
  glm::vec2 mousePosition_{0.0f};
  int backKeyPending_ = 0;
  float scrollPending_ = 0, scroll_ = 0;
  bool backKeyDown_ = false;
};

}  // namespace engine
