/*
 * Rents, pauses, continues and replaces the auto-tap robots, and keeps the buttons, the light and
 * the gold multiplier in step with them. The state lives outside the window: GV::AutoTime holds
 * each robot's remaining time, PP::isAuto tells running from paused, and GV::indexStatic names the
 * robot started or continued last. A press either buys, toggles or asks for a replacement; buying
 * and replacing both end in StartRobot, which starts the HUD's ticks. A shortage of Jewel goes
 * through a short routine that opens the dialog and hides this window.
 */
#include "game/features/WindowsAutotap.h"

#include "game/battle/Index.h"
#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/features/AudioController.h"
#include "game/features/DialogController.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

using GV = GameVariables;
using PP = PlayerProperties;
using widgets::SetSprite;
using widgets::SetText;
using widgets::Show;

namespace {
// A caption names what the next press does, so a running robot shows PAUSE and a paused one
// CONTINUE.
constexpr const char* kOpen = "OPEN";
constexpr const char* kPause = "PAUSE";
constexpr const char* kContinue = "CONTINUE";

// Pausing leaves AutoTime as it is, so a paused robot still counts as working here.
bool Working(int i) { return GV::AutoTime[static_cast<size_t>(i)] > 0; }
}  // namespace

WindowsAutotap::WindowsAutotap() {
  openSound = AudioController::effect_open_windows;
  closeSound = AudioController::effect_close_windows;
  // The replace dialog's OK reaches the window by this name.
  Message("NewAuto", [this] { NewAuto(); });
}

// Robot 1 gives 1 + 0.1 = 1.1; a number outside 0 to 2 gives 1, the plain multiplier without a
// bonus.
float WindowsAutotap::GoldWhileWorking(int e) {
  if (e < 0 || e >= kRobots) return 1.0f;
  return 1.0f + kGoldBonus[static_cast<size_t>(e)];
}

void WindowsAutotap::OnOpen() {
  int lit = -1;
  for (int i = 0; i < kRobots; ++i) {
    if (!Working(i)) {
      IdleLooks(i);
      continue;
    }
    WorkingLooks(i, PP::isAuto ? kPause : kContinue);
    if (lit < 0) lit = i;
  }
  if (lit >= 0) LightOn(lit);
  else ShowLight(false);
}

void WindowsAutotap::OnDisable() {
  // The routine stops with the window; the next shortage may start its own.
  notEnoughPending_ = false;
  HudWindow::OnDisable();
}

void WindowsAutotap::Update(float) {
  for (int i = 0; i < kRobots; ++i) SetText(TextTime[static_cast<size_t>(i)], UltilG::FormatTime(GV::AutoTime[static_cast<size_t>(i)]));
}

void WindowsAutotap::OnClickOpen(engine::GameObject& item) {
  if (closing()) return;
  auto* index = item.GetComponent<Index>();
  if (!index || index->index < 1 || index->index > kRobots) return;
  itemIndex = index->index;
  int working = 0;  // robot number of the last entry with time left
  for (int i = 0; i < kRobots; ++i)
    if (Working(i)) working = i + 1;

  // Another robot still has time, so nothing is charged before the player agrees. itemIndex is
  // already set at this point because NewAuto reads it after the confirmation.
  if (working != 0 && itemIndex != working) {
    OpenDialog(GV::DialogAutoRobot, kReplaceMessage);
    return;
  }
  UIController* hud = Hud();
  if (working != 0) {
    const int e = working - 1;
    // Pressing the robot that has time left toggles it free of charge. The multiplier, the
    // caption, the HUD's ticks, isAuto and the light change together in both branches.
    if (PP::isAuto) {
      GV::AutoRewardGold = 1.0f;
      SetText(TextCaption[static_cast<size_t>(e)], kContinue);
      if (hud) hud->Auto_Cancel();
      PP::isAuto = false;
      ShowLight(false);
    } else {
      GV::AutoRewardGold = GoldWhileWorking(e);
      SetText(TextCaption[static_cast<size_t>(e)], kPause);
      GV::indexStatic = e;
      if (hud) hud->Auto_Continue();
      PP::isAuto = true;
      LightOn(e);
    }
    return;
  }

  const int e = itemIndex - 1;
  if (GV::Jewel < Price[static_cast<size_t>(e)]) {
    StartNotEnough();
    return;
  }
  GV::Jewel -= Price[static_cast<size_t>(e)];
  StartRobot(e);
  LifeCycleGame::SaveNow();
}

void WindowsAutotap::NewAuto() {
  // itemIndex starts at 0, so a confirmation without an earlier press gives -1 and stops at the
  // range check. The price is tested before any other robot is cleared, so a refusal leaves the
  // working one untouched.
  const int e = itemIndex - 1;
  if (e < 0 || e >= kRobots) return;
  if (GV::Jewel < Price[static_cast<size_t>(e)]) {
    StartNotEnough();
    return;
  }
  GV::Jewel -= Price[static_cast<size_t>(e)];
  // The replaced robot's time is lost; nothing is refunded.
  for (int i = 0; i < kRobots; ++i) {
    if (i == e) continue;
    GV::AutoTime[static_cast<size_t>(i)] = 0;
    IdleLooks(i);
  }
  StartRobot(e);
  LifeCycleGame::SaveNow();
}

void WindowsAutotap::StartRobot(int e) {
  const auto i = static_cast<size_t>(e);
  GV::indexStatic = e;
  // The time and the index are in place before the HUD's first tick below. The full rented time is
  // assigned, not added to what was left: robot 0 gets 600 seconds.
  GV::AutoTime[i] = BeginTime[i];
  WorkingLooks(e, kPause);
  // One robot's bonus, whatever worked before: the multiplier is set, not added to.
  GV::AutoRewardGold = GoldWhileWorking(e);
  if (UIController* hud = Hud()) {
    Show(hud->UI_AutoTime, true);
    // One chain of ticks: a replaced robot's pending tick goes first.
    hud->Auto_Cancel();
    hud->Auto_Invoke();  // the first tick at once
  }
  PP::isAuto = true;
  LightOn(e);
}

void WindowsAutotap::AutoTapComplete() {
  for (int i = 0; i < kRobots; ++i)
    if (!Working(i)) IdleLooks(i);
  ShowLight(false);
}

void WindowsAutotap::SetLight(glm::vec3 position) {
  if (engine::GameObject* light = Light.get()) light->transform().SetLocalPosition(position);
}

void WindowsAutotap::IdleLooks(int i) {
  const auto n = static_cast<size_t>(i);
  SetText(TextCaption[n], kOpen);
  SetSprite(SpriteUp[n], kIdleSprite);
  SetSprite(SpriteDown[n], kIdlePressedSprite);
  Show(TextTime[n], false);
}

void WindowsAutotap::WorkingLooks(int i, const char* caption) {
  const auto n = static_cast<size_t>(i);
  SetText(TextCaption[n], caption);
  SetSprite(SpriteUp[n], kWorkingSprite);
  SetSprite(SpriteDown[n], kWorkingSprite);
  Show(TextTime[n], true);
}

void WindowsAutotap::ShowLight(bool on) { Show(Light, on); }

// The slot's local position is copied as it stands, so the light lands on the slot when both are
// placed in the same local space.
void WindowsAutotap::LightOn(int i) {
  ShowLight(true);
  if (auto* time = TextTime[static_cast<size_t>(i)].get())
    if (engine::GameObject* slot = time->gameObject().parent()) SetLight(slot->transform().localPosition());
}

// Further presses during the wait start no second routine, so the dialog opens once for them all.
void WindowsAutotap::StartNotEnough() {
  if (notEnoughPending_) return;
  notEnoughPending_ = true;
  StartRoutine(NotEnough());
}

engine::Routine WindowsAutotap::NotEnough() {
  co_await engine::Wait(kNotEnoughSeconds);
  notEnoughPending_ = false;
  OpenDialog(GV::DialogNotEnough, UIController::kNotEnoughMessage);
  gameObject().SetActive(false);  // at once, without the closing zoom
}

// The dialog's kind, message and window are filled in before it is activated, so they are ready
// when its OnEnable runs. Without an assigned dialog nothing opens.
void WindowsAutotap::OpenDialog(int kind, const char* message) {
  engine::GameObject* dialog = UI_Dialog.get();
  if (!dialog) return;
  if (auto* d = dialog->GetComponent<DialogController>()) {
    d->IndexDialog = kind;
    d->strMessage = message;
    d->_windowsAutotap = gameObject();
  }
  // A dialog still zooming shut opens afresh with this question instead of vanishing with it.
  if (dialog->activeSelf()) dialog->SetActive(false);
  dialog->SetActive(true);
}

}  // namespace game
