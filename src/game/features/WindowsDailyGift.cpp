/*
 * Shows today's reward in the weekly calendar, pays it on acceptance and records the day so that
 * it is refused afterwards. Opening stores the weekday in GV::DayOfWeek, which then selects the
 * highlight, the text and the reward. Accepting gathers the pick-ups in spawned_ and hands them to
 * SaveGrant; closing lets the HUD check the daily state again.
 */
#include "game/features/WindowsDailyGift.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/features/AudioController.h"
#include "game/features/RewardPickups.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"
#include "platform/input/Button.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/store/StoreError.h"

namespace game {

using GV = GameVariables;

namespace {

// Both helpers give null for a scene without services, and their callers test for it.
engine::SettingsStore* StoreOf(engine::Scene& s) { return s.hasServices() ? s.services().store : nullptr; }
engine::Clock* ClockOf(engine::Scene& s) { return s.hasServices() ? s.services().clock : nullptr; }

}  // namespace

WindowsDailyGift::WindowsDailyGift() {
  openSound = AudioController::effect_open_windows;
  closeSound = AudioController::effect_close_windows;
}

void WindowsDailyGift::Start() {
  Battle();
  HudWindow::Start();
}

GameController* WindowsDailyGift::Battle() {
  if (!_gamecontroller)
    if (auto* o = scene().FindWithTag(GameController::kTag)) _gamecontroller.Reset(o->GetComponent<GameController>());
  return _gamecontroller.get();
}

// The name must match the table exactly, case included: "Wednesday" gives 2, while an empty or
// unknown name gives -1.
int WindowsDailyGift::DayIndex(const std::string& weekday) {
  for (int i = 0; i < kDays; ++i)
    if (weekday == kWeek[static_cast<size_t>(i)].weekday) return i;
  return -1;
}

bool WindowsDailyGift::TakenToday(engine::Scene& scene) {
  engine::SettingsStore* store = StoreOf(scene);
  engine::Clock* clock = ClockOf(scene);
  if (!store || !clock) return false;
  try {
    // HasKey comes first so that a save without an accepted reward does not count as taken,
    // whatever GetInt would give for a missing key.
    return store->HasKey(UIController::kDayKey) && store->GetInt(UIController::kDayKey) == clock->Now().Day();
  } catch (const engine::StoreError&) {
    return true;
  }
}

// The same taken sprite serves both button states, and the collider and the button are switched
// together so that neither still takes a press.
void WindowsDailyGift::AcceptLooks(bool taken) {
  widgets::SetSprite(AcceptUp, taken ? kTakenSprite : kAcceptSprite);
  widgets::SetSprite(AcceptDown, taken ? kTakenSprite : kAcceptPressedSprite);
  if (engine::GameObject* button = BtnAccept.get()) {
    if (auto* box = button->GetComponent<engine::Collider2D>()) box->SetEnabled(!taken);
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = !taken;
  }
}

void WindowsDailyGift::OnOpen() {
  AcceptLooks(TakenToday(scene()));
  engine::Clock* clock = ClockOf(scene());
  GV::DayOfWeek = clock ? std::string(clock->Now().DayOfWeekName()) : std::string();
  // Must follow the assignment of GV::DayOfWeek and precede the text, because this call also fills
  // gift, which the text shows.
  SetPositionGiftLight();
  widgets::SetText(txt, "Today: <#ffff00ff>" + GV::DayOfWeek + "</color>\nReward: " + gift);
}

void WindowsDailyGift::SetPositionGiftLight() {
  if (GV::DayOfWeek.empty()) return;
  const int i = DayIndex(GV::DayOfWeek);
  if (i < 0) return;
  engine::GameObject* light = GiftLight.get();
  engine::GameObject* marker = schedule[static_cast<size_t>(i)].get();
  if (light && marker) light->transform().SetLocalPosition(marker->transform().localPosition());
  // Set even when the light or the marker is missing, so the reward text does not depend on the
  // highlight.
  gift = kWeek[static_cast<size_t>(i)].text;
}

void WindowsDailyGift::OnClickAccept() {
  // Once a day, and not while the window is already closing.
  if (closing() || TakenToday(scene())) return;
  spawned_.clear();
  // The weekday is the one read at opening, so the reward paid is the one the window announced.
  if (const int i = DayIndex(GV::DayOfWeek); i >= 0) {
    const Reward& r = kWeek[static_cast<size_t>(i)];
    switch (r.grant) {
      case Grant::Jewel: SpawnJewel(r.total); break;
      case Grant::Crystal: SpawnCrystal(r.total); break;
      case Grant::HeroSoul: SpawnHeroSoul(r.total); break;
    }
  }
  AcceptLooks(true);
  engine::SettingsStore* store = StoreOf(scene());
  engine::Clock* clock = ClockOf(scene());
  if (store && clock) {
    try {
      store->SetInt(UIController::kDayKey, clock->Now().Day());
    } catch (const engine::StoreError&) {
      // The save reports its own failures when it next writes; today's reward stands.
    }
  }
  RewardPickups::SaveGrant(scene(), Battle(), std::move(spawned_));
  // A moved-from vector has no promised content, so it is emptied explicitly.
  spawned_.clear();
}

void WindowsDailyGift::OnClickClose() {
  // Close is false when the closing has already begun, so a second press does not run the HUD's
  // check again.
  if (!Close()) return;
  if (UIController* hud = Hud()) hud->CheckDaily();
}

// The total is spread over 10 pick-ups by integer division, so Monday's 50 becomes 10 of 5. A
// total in kWeek that is not a multiple of 10 would lose its remainder.
void WindowsDailyGift::SpawnJewel(int total) {
  RewardPickups::Coins(scene(), Battle(), Coin::kJewel, kPickups, total / kPickups, &spawned_);
}

// The coin kind kDiamond is what the window calls Crystal, while its "Diamond" rewards are kJewel.
// Tuesday's 10 makes 10 pick-ups of 1.
void WindowsDailyGift::SpawnCrystal(int total) {
  RewardPickups::Coins(scene(), Battle(), Coin::kDiamond, kPickups, total / kPickups, &spawned_);
}

// Five souls of one hero drawn from the whole roster, hired or not; the total is not used.
void WindowsDailyGift::SpawnHeroSoul(int) {
  // Without a random service the souls go to hero 0 instead of failing.
  engine::Random* random = scene().hasServices() ? scene().services().random : nullptr;
  const int hero = random ? random->Range(0, GameController::kSoulKinds) : 0;
  RewardPickups::Souls(scene(), Battle(), hero, kSouls, &spawned_);
}

}  // namespace game
