#pragma once
// The robot window: rents one of three auto-tap robots for diamonds (Jewel), pauses and
// continues the working one, or replaces it after a confirmation. The countdown itself runs
// on the HUD (UIController::Auto_Invoke).
#include <array>

#include <glm/glm.hpp>

#include "game/features/HudWindow.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/time/Routine.h"

namespace game {

class WindowsAutotap : public HudWindow {
 public:
  static constexpr int kRobots = 3;
  // Per robot (button index - 1): rented seconds, price in Jewel, gold bonus while it works.
  static constexpr std::array<int, kRobots> BeginTime{600, 3600, 36000};
  static constexpr std::array<int, kRobots> Price{100, 500, 1000};
  static constexpr std::array<float, kRobots> kGoldBonus{0.05f, 0.1f, 0.2f};
  static constexpr float kNotEnoughSeconds = 0.25f;
  static constexpr const char* kReplaceMessage = "Other Robot is working. Do you want open this?";
  static constexpr const char* kIdleSprite = "ui_tavern_btn_free_1";
  static constexpr const char* kIdlePressedSprite = "ui_tavern_btn_free_2";
  static constexpr const char* kWorkingSprite = "ui_tavern_btn_free_3";

  std::array<engine::ObjectRef<engine::SpriteRenderer>, kRobots> SpriteUp, SpriteDown;
  std::array<engine::ObjectRef<engine::Label>, kRobots> TextCaption;
  // Each sits in its robot's slot; the slot's position is where the light goes.
  std::array<engine::ObjectRef<engine::Label>, kRobots> TextTime;
  engine::ObjectRef<> UI_Dialog;  // the confirmation dialog
  engine::ObjectRef<> Light;
  int itemIndex = 0;  // robot 1..3 of the last press

  WindowsAutotap();
  void OnDisable() override;
  void Update(float dt) override;

  // The three robot buttons; the pressed one's Index is the robot number.
  void OnClickOpen(engine::GameObject& item);
  // The replace dialog's OK: robot itemIndex takes over, the other's time is lost.
  void NewAuto();
  // The countdown ran out: idle looks for every robot without time.
  void AutoTapComplete();
  void SetLight(glm::vec3 position);

  // The multiplier while robot e (0-based) works: one bonus, never stacked on another.
  static float GoldWhileWorking(int e);

 protected:
  void OnOpen() override;

 private:
  engine::Routine NotEnough();
  void StartNotEnough();
  // Robot e starts working: its time, looks, the light, the HUD label, the bonus and the ticks.
  void StartRobot(int e);
  void IdleLooks(int i);
  void WorkingLooks(int i, const char* caption);
  void LightOn(int i);
  void ShowLight(bool on);
  void OpenDialog(int kind, const char* message);
  bool notEnoughPending_ = false;
};

}  // namespace game
