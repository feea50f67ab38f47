#pragma once
// The first-run guide: thirteen steps, each opened and closed by the game's own events (the
// tutorial events of the bus), by the number of the current step, GameVariables::TutorialIndex.
// A step points the hand at one control; from step 3 on only highlighted controls (moved to the
// layer "Tutorial") answer presses, because the interface camera is restricted to that layer.
// The battlefield tap does not go through that camera and is never restricted.
//
// What the game itself needs pressed while the camera is restricted stays pressable: the
// boss's buttons and the panel's handle (AlwaysTouchable) count as highlighted, and while a window opens that holds
// no highlighted control (the quit dialog, the soul offer, a confirmation), the restriction is
// lifted until it closes; it covers the screen, so nothing behind it takes a press.
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "game/core/GameState.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/time/Routine.h"

namespace engine {
class Camera;
class ScrollView;
}  // namespace engine

namespace game {

class UIController;
class WindowAnimation;

class Tutorial : public engine::Component {
 public:
  static constexpr int kSteps = 13;
  static constexpr int kFinished = 14;  // TutorialIndex from here on: the guide is over
  static constexpr float kHandWait = 0.25f;
  static constexpr float kHandSeconds = 1.0f;
  static constexpr glm::vec3 kHandOffset{0.2f, 0.4f, 0.0f};  // the hand's fingertip sits there
  static constexpr float kHandZ = -2.0f;
  // Seconds between two looks for windows the game spawned while the camera is restricted.
  static constexpr float kWindowLookEvery = 1.0f;

  engine::ObjectRef<engine::Camera> UIManager;
  engine::ObjectRef<UIController> _UIController;
  engine::ObjectRef<> Hand_Tutorial;
  // Marker k - 1 is where the hand points in step k.
  std::array<engine::ObjectRef<>, kSteps> TransformTutorial;
  engine::ObjectRef<engine::ScrollView> ScrollPlayer;
  engine::ObjectRef<> BtnUpgradePlayer;
  engine::ObjectRef<engine::ScrollView> ScrollHero;
  engine::ObjectRef<> BtnSwitchHero;
  engine::ObjectRef<> BtnHero0;
  engine::ObjectRef<> BtnHeroZeus;
  engine::ObjectRef<> BtnUpgradeZeus;
  engine::ObjectRef<> BtnCloseWindowSkill;
  // Controls the game needs while the camera is restricted: the boss's fight, leave and freeze,
  // and the handle that puts the sliding panel away.
  std::vector<engine::ObjectRef<>> AlwaysTouchable;

  static bool IsStep(int index) { return index >= 1 && index <= kSteps; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

  void OnOpenTutorialListener();
  void OnCloseTutorialListener();
  // Waits, then moves the hand to the current step's marker.
  engine::Routine HandMove();

  // The interface camera takes presses on highlighted controls only (steps 1 to 13 that set it).
  bool restricted() const { return restricted_; }
  // Restricted, but a window of the game's own is open and the restriction waits for it.
  bool lifted() const { return restricted_ && lifted_; }
  // That window, or nullptr.
  WindowAnimation* OpenGameWindow() const;
  // Where the hand is headed in the current step: the marker, or the control the game made
  // and highlighted for it (the ultimate icon, the new-hero button and its window's OK).
  engine::GameObject* Marker(int step) const;

 private:
  void OpenStep(int step);
  void CloseStep(int step);
  void SetState(GameState state);
  void Restrict();
  void Unrestrict();
  void ApplyMask();
  void Highlight(engine::GameObject* obj);
  void Release(engine::GameObject* obj);
  void HighlightList(engine::ScrollView* list, bool on);
  void GuideLists();
  void ReleaseLists();
  void OpenSlider();
  void CloseSlider();
  void StopHand();
  void FindWindows();
  bool GameWindowOpen() const { return OpenGameWindow() != nullptr; }
  engine::GameObject* NewestHighlightedControl() const;

  unsigned fullMask_ = 0;  // the camera's own mask, given back when the restriction ends
  bool restricted_ = false;
  bool lifted_ = false;  // restricted, but a window of the game's is open
  float windowLook_ = 0;
  // Highlighted controls and the layer each had before.
  std::vector<std::pair<engine::ObjectRef<>, int>> highlighted_;
  std::vector<engine::ObjectRef<WindowAnimation>> windows_;
  std::optional<engine::RoutineId> handRoutine_;
};

}  // namespace game
