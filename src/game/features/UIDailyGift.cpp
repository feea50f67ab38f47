/*
 * Runs two gift countdowns through one set of methods, with a Gift row supplying what differs
 * between them. Start begins the ticking, and Tick takes off a second and schedules itself again
 * until the time is used up. Open either claims a free gift and restarts its countdown, or puts
 * the matching question in the dialog while time remains. The remaining seconds live in
 * GameVariables, not in the panel.
 */
#include "game/features/UIDailyGift.h"

#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "game/features/DialogController.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game {

using GV = GameVariables;
using widgets::SetSprite;
using widgets::SetText;
using widgets::Show;

// One row of the gift table and the panel's parts that show it.
struct UIDailyGift::Gift {
  // Points at the GameVariables counter itself, so Tick and Open change the shared value directly.
  int* time;
  int restart;
  const char* timer;
  int dialogKind;
  const char* message;
  int firstHero, endHero;  // the hero drawn, from firstHero up to endHero - 1
  // Pointers to members rather than to objects: the rows are static, and this->* picks the part of
  // the panel at hand.
  engine::ObjectRef<engine::SpriteRenderer> UIDailyGift::*up;
  engine::ObjectRef<engine::SpriteRenderer> UIDailyGift::*down;
  engine::ObjectRef<engine::Label> UIDailyGift::*label;
  engine::ObjectRef<> UIDailyGift::*badge;
};

const UIDailyGift::Gift UIDailyGift::kNormal{&GV::NormalTime,
                                             kNormalSeconds,
                                             "Normal_Invoke",
                                             GV::DialogOpenHero80,
                                             kNormalMessage,
                                             0,
                                             10,
                                             &UIDailyGift::BtnUpNormalOpen,
                                             &UIDailyGift::BtnDownNormalOpen,
                                             &UIDailyGift::Txt_NormalTime,
                                             &UIDailyGift::Notifi_Normal};
const UIDailyGift::Gift UIDailyGift::kSpecial{&GV::SpecialTime,
                                              kSpecialSeconds,
                                              "Special_Invoke",
                                              GV::DialogOpenHero160,
                                              kSpecialMessage,
                                              10,
                                              30,
                                              &UIDailyGift::BtnUpSpecialOpen,
                                              &UIDailyGift::BtnDownSpecialOpen,
                                              &UIDailyGift::Txt_SpecialTime,
                                              &UIDailyGift::Notifi_Special};

UIDailyGift::UIDailyGift() {
  // Registers the handlers under the names Tick passes to Invoke and CancelInvoke; both sides take
  // them from the row, so they cannot drift apart.
  Message(kNormal.timer, [this] { Normal_Invoke(); });
  Message(kSpecial.timer, [this] { Special_Invoke(); });
}

std::string UIDailyGift::Countdown(int seconds) {
  const std::string plain = UltilG::FormatTime(static_cast<std::int64_t>(seconds));
  std::string out;
  for (char c : plain) {
    // Widens each colon, so 02:59:59 becomes 02 : 59 : 59.
    if (c == ':') out += " : ";
    else out.push_back(c);
  }
  return out;
}

UIController* UIDailyGift::Hud() {
  // Looked up by tag only while the reference is unset, then kept for later calls.
  if (!_UIController)
    if (auto* o = scene().FindWithTag(UIController::kTag)) _UIController.Reset(o->GetComponent<UIController>());
  return _UIController.get();
}

// Only brings badges and buttons in line with the counters; the ticking is started by Start.
void UIDailyGift::OnEnable() {
  for (const Gift* g : {&kNormal, &kSpecial}) {
    const bool free = *g->time <= 0;
    Show(this->*(g->badge), free);
    Looks(*g, free);
  }
}

void UIDailyGift::Start() {
  Hud();
  Normal_Invoke();
  Special_Invoke();
}

void UIDailyGift::Normal_Invoke() { Tick(kNormal); }
void UIDailyGift::Special_Invoke() { Tick(kSpecial); }
void UIDailyGift::OnClickOpenNormal() { Open(kNormal); }
void UIDailyGift::OnClickOpenSpecial() { Open(kSpecial); }

void UIDailyGift::Looks(const Gift& g, bool free) {
  SetSprite(this->*(g.up), free ? kFreeSprite : kWaitingSprite);
  SetSprite(this->*(g.down), free ? kFreePressedSprite : kWaitingSprite);
}

void UIDailyGift::Tick(const Gift& g) {
  int& left = *g.time;
  // A counter going from 1 to 0 still shows its text and schedules one more tick, so the badge
  // appears a second later. Open already accepts the gift at 0.
  if (left <= 0) {
    Show(this->*(g.badge), true);
    Looks(g, true);
    CancelInvoke(g.timer);
    return;
  }
  left -= 1;
  SetText(this->*(g.label), Countdown(left));
  // One chain of ticks, however the tick was asked for.
  CancelInvoke(g.timer);
  // The cancel before this leaves one pending tick, even when Open calls Tick directly; two chains
  // would count down at double speed.
  Invoke(g.timer, 1.0);
}

void UIDailyGift::Open(const Gift& g) {
  if (*g.time > 0) {
    engine::GameObject* dialog = UI_Dialog.get();
    if (!dialog) return;
    // Kind and message are filled in before the dialog is activated, so they are in place when it
    // opens.
    if (auto* d = dialog->GetComponent<DialogController>()) {
      d->IndexDialog = g.dialogKind;
      d->strMessage = g.message;
    }
    if (dialog->activeSelf()) dialog->SetActive(false);  // still closing: it opens afresh with this question
    dialog->SetActive(true);
    return;
  }
  Show(this->*(g.badge), false);
  Looks(g, false);
  *g.time = g.restart;
  // Shows the new countdown at once and starts its chain again: 10800 is stored, and this call
  // already makes it 10799.
  Tick(g);
  if (UIController* hud = Hud()) hud->onClickOutSlider();
  DialogController::ShowNewHero(scene(), UI_NewHero, g.firstHero, g.endHero);
}

}  // namespace game
