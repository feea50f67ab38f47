/*
 * Sets the HUD up in Awake and Start; after that it is driven by button presses, messages and
 * named timers, while Update refreshes just the two damage labels. The constructor ties names to
 * methods, so a timer started with Invoke and a message from another screen arrive at the same
 * code. The tab buttons, the opening handle and the bar all go through SetButtonSelected. The
 * robot's countdown lives in GameVariables: indexStatic picks the slot of AutoTime that
 * Auto_Invoke drains, and Auto_Cancel and Auto_Continue stop and resume it without losing part of
 * a second.
 */
#include "game/screens/UIController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/battle/Player.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/HiredHeroSums.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/features/AudioController.h"
#include "game/features/DialogController.h"
#include "game/features/WindowsAutotap.h"
#include "game/features/WindowsDailyGift.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/tween/Tweens.h"

namespace game {

using GV = GameVariables;
using PP = PlayerProperties;
using widgets::SetText;
using widgets::Show;

namespace {

engine::Clock* ClockOf(engine::Scene& scene) { return scene.hasServices() ? scene.services().clock : nullptr; }
engine::SettingsStore* StoreOf(engine::Scene& scene) { return scene.hasServices() ? scene.services().store : nullptr; }

void SetSprite(engine::GameObject* obj, const std::string& sprite) {
  if (!obj) return;
  // Written only when the name differs, so selecting the same tab again leaves the renderer alone.
  if (auto* s = obj->GetComponent<engine::SpriteRenderer>(); s && s->sprite != sprite) s->sprite = sprite;
}

// A stored factor turned into extra fights: its whole part, never a value that cannot be held.
int WholeFights(float v) {
  // This has to come before the cast: turning NaN or a float beyond int's range into an int is
  // undefined. 2.7 gives 2; NaN, an infinity, zero and anything negative give 0; 5000 gives 1000.
  if (!std::isfinite(v) || v <= 0.0f) return 0;
  return v >= 1000.0f ? 1000 : static_cast<int>(v);
}

// What GetDPS reports, from sums already at hand.
double DpsOf(const HiredHeroSums& hired) { return hired.hits / 5; }

}  // namespace

UIController::UIController() {
  IconNames = {{{"ui_btn_yx_a", "ui_btn_yx_b"},
                {"ui_btn_yb_a", "ui_btn_yb_b"},
                {"ui_btn_jg_a", "ui_btn_jg_b"},
                {"ui_btn_scp_a", "ui_btn_scp_b"},
                {"ui_btn_shop_a", "ui_btn_shop_b"}}};
  // Other screens reach the HUD by message; the timers call these names.
  Message("SkinUnlock", [this] { SkinUnlock(); });
  Message("onClickOutSlider", [this] { onClickOutSlider(); });
  Message("SetUITextUnlockWithBoss", [this] { SetUITextUnlockWithBoss(); });
  Message("SetUIIconUnlockWithBoss", [this] { SetUIIconUnlockWithBoss(); });
  Message("DisableUnlockWithBoss", [this] { DisableUnlockWithBoss(); });
  Message("CheckDaily", [this] { CheckDaily(); });
  Message("Auto_Invoke", [this] { Auto_Invoke(); });
  Message("Auto_Cancel", [this] { Auto_Cancel(); });
  Message("onClickWindowsAds", [this] { onClickWindowsAds(); });
  Message("onClickFreezeTime", [this] { onClickFreezeTime(); });
  // k is captured by value, so each timer name keeps its own row: "Skin1_Invoke" ticks skill 0.
  for (int k = 0; k < kSkills; ++k) Message(kSkillRows[static_cast<size_t>(k)].timer, [this, k] { SkinInvoke(k); });
}

void UIController::Awake() {
  gameObject().tag = kTag;
  // Without a clock Day keeps its -1.
  if (engine::Clock* clock = ClockOf(scene())) Day = clock->Now().DayOfYear();
  // A freshly built panel is closed, whatever an earlier battle scene left behind.
  _bSlider = false;
  // A player wired beforehand is kept; the search by name is the fallback.
  if (!PlayerScript)
    if (engine::GameObject* p = scene().Find("Player")) PlayerScript.Reset(p->GetComponent<Player>());
}

// Paired with OnDisable, so a disabled HUD does not open the egg beater window on this event.
void UIController::OnEnable() { EventManager::UI_OKGift_Listener.Subscribe(this, &UIController::On_UI_OKGift_Listener); }

void UIController::OnDisable() {
  EventManager::UI_OKGift_Listener.Unsubscribe(this, &UIController::On_UI_OKGift_Listener);
}

void UIController::SetStartState() {
  GameManager::Instance().SetGameState(GV::TutorialIndex == 1 ? GameState::Tutorial : GameState::Game);
}

void UIController::Start() {
  SetStartState();
  SetButtonSelected(0);
  SkinUnlock();
  SkinLoading();
  // Below 15 there is still a hero to announce; from 15 on the whole unlock display is hidden.
  if (GV::UnlockIndex < 15) {
    SetUITextUnlockWithBoss();
    SetUIIconUnlockWithBoss();
  } else {
    DisableUnlockWithBoss();
  }
  // Negative times are cleared and the robot's state settled here, before DailyRefill may save the
  // game.
  RestoreRobot();
  DailyRefill();
  CheckDaily();
  if (requestInterstitial) requestInterstitial();
  RefreshDamageLabels();
}

void UIController::Update(float) { RefreshDamageLabels(); }

void UIController::RefreshDamageLabels() {
  const HiredHeroSums& hired = HiredHeroSums::Now();  // once for both labels
  tapLabel_.Show(UI_TapDamage, GetPlayerDamage() + Player::DamagePercentDPS(hired.damage),
                 [](double v) { return "Tap Damage: <#ffff00ff>" + UltilG::DoubleConvert(v, 2) + "</color>"; });
  dpsLabel_.Show(UI_DPS, DpsOf(hired),
                 [](double v) { return "DPS: <#ffff00ff>" + UltilG::DoubleConvert(v, 2) + "</color>"; });
}

void UIController::RestoreRobot() {
  // A damaged or edited save: no time below zero.
  for (int& left : GV::AutoTime) left = std::max(left, 0);
  // The first slot with time left becomes the current robot and ends the search; later slots keep
  // their time untouched. With isAuto off, the remaining time is shown but no tick is started.
  for (size_t i = 0; i < GV::AutoTime.size(); ++i) {
    if (GV::AutoTime[i] == 0) continue;
    GV::indexStatic = static_cast<int>(i);
    Show(UI_AutoTime, true);
    SetText(UI_AutoTime, UltilG::FormatTime(GV::AutoTime[i]));
    if (PP::isAuto) {
      // The bonus is not saved; the robot the player paid for brings it back.
      GV::AutoRewardGold = WindowsAutotap::GoldWhileWorking(static_cast<int>(i));
      // Ticks at once, so a slot restored with 60 seconds shows 59 straight away.
      Auto_Invoke();
    }
    return;
  }
  // No robot has time left: nothing may tap for free.
  PP::isAuto = false;
}

void UIController::DailyRefill() {
  engine::SettingsStore* store = StoreOf(scene());
  GV::DaySave = store ? store->GetInt(kDaySaveKey) : 0;
  // Any day other than the stored one refills, so day 1 counts as new after day 365.
  if (Day == GV::DaySave) return;
  GV::DaySave = Day;
  // Set, not added to: fights left from the day before do not pile up. A VipProperty[1] of 2.7
  // gives 3 + 2 = 5.
  GV::BossFight = 3 + WholeFights(GV::VipProperty[1]);
  // Without a store the refill holds for this run alone.
  if (!store) return;
  try {
    // The refill is saved before its day: the day alone would cost a game killed before its
    // next save the day's fights, while a refill alone is only made again.
    LifeCycleGame::SaveNow();
    store->LandPendingWrite();
    store->SetInt(kDaySaveKey, GV::DaySave);
  } catch (const std::exception&) {
    // The store reports its own failures; the refill of this run stands.
  }
}

void UIController::CheckDaily() { Show(Notifi_DailyGift, !WindowsDailyGift::TakenToday(scene())); }

// One tick of the robot. Each second is charged at its start: with 2 left, a tick now shows 1, the
// next shows 0, and the third, two seconds from now, finds nothing left and ends the run.
void UIController::Auto_Invoke() {
  const int i = GV::indexStatic;
  // indexStatic is shared and may name no slot; the chain then stops instead of reading outside
  // AutoTime.
  if (i < 0 || i >= static_cast<int>(GV::AutoTime.size())) {
    Auto_Cancel();
    return;
  }
  int& left = GV::AutoTime[static_cast<size_t>(i)];
  if (left <= 0) {
    // The gold bonus goes back to 1 before autoTapComplete runs, while isAuto is cleared only
    // after it.
    GV::AutoRewardGold = 1.0f;
    if (autoTapComplete) autoTapComplete();
    PP::isAuto = false;
    Show(UI_AutoTime, false);
    Auto_Cancel();
    return;
  }
  left -= 1;
  lastAutoTick_ = scene().time();
  SetText(UI_AutoTime, UltilG::FormatTime(left));
  // One chain of ticks, however often a tick is asked for from outside.
  CancelInvoke("Auto_Invoke");
  Invoke("Auto_Invoke", 1.0);
}

void UIController::Auto_Cancel() {
  // Measured only while a tick is pending, so cancelling twice keeps the first figure instead of
  // counting the pause as work. Stopped 0.4 s after a tick, the carry is 0.4.
  if (IsInvoking("Auto_Invoke")) autoCarry_ = std::clamp(scene().time() - lastAutoTick_, 0.0, 1.0);
  CancelInvoke("Auto_Invoke");
}

void UIController::Auto_Continue() {
  // Ticking at once would charge a second for every pause; not ticking would give one away.
  CancelInvoke("Auto_Invoke");
  // A carry of 0.4 puts the next tick 0.6 s away. The last tick is then dated 0.4 s back, so
  // another pause 0.3 s later carries 0.7; autoCarry_ may be zeroed only after both uses.
  Invoke("Auto_Invoke", 1.0 - autoCarry_);
  lastAutoTick_ = scene().time() - autoCarry_;  // a pause before the next tick carries the whole part
  autoCarry_ = 0;
  const int i = GV::indexStatic;
  if (i >= 0 && i < static_cast<int>(GV::AutoTime.size())) {
    Show(UI_AutoTime, true);
    SetText(UI_AutoTime, UltilG::FormatTime(GV::AutoTime[static_cast<size_t>(i)]));
  }
}

void UIController::PlayClick() { AudioController::Play(AudioController::effect_click_btn); }

// Selects one tab and deselects the others. An index that matches no button deselects them all.
void UIController::SetButtonSelected(int _index) {
  PlayClick();
  for (size_t i = 0; i < SwitchButtons.size(); ++i) {
    engine::GameObject* button = SwitchButtons[i].get();
    engine::GameObject* icon = nullptr;
    if (button)
      if (auto kids = button->children(); !kids.empty()) icon = kids.front();
    const bool selected = static_cast<int>(i) == _index;
    // Buttons beyond the icon table share its last pair.
    const auto& names = i < IconNames.size() ? IconNames[i] : IconNames.back();
    SetSprite(button, selected ? "ui_btn_bg_b" : "ui_btn_bg_a");
    SetSprite(icon, selected ? names.second : names.first);
    if (i < TabContents.size())
      if (engine::GameObject* content = TabContents[i].get()) {
        // An unselected tab is both switched off and moved aside to kTabHiddenX.
        content->SetActive(selected);
        content->transform().SetLocalPosition({selected ? kTabShownX : kTabHiddenX, kTabY, 0.0f});
      }
    // The rest runs only in the selected button's pass, so it needs a slot in SwitchButtons at
    // that index, though the slot itself may be empty.
    if (!selected) continue;
    if (_index == 1 && (GV::TutorialIndex == 3 || GV::TutorialIndex == 5 || GV::TutorialIndex == 10)) {
      EventManager::FireCloseTutorialListener();
      EventManager::FireOpenTutorialListener();
    }
    if (_index == 3) {
      // The count is written when the tab is selected; a later change of BossFight shows at the
      // next selection.
      SetText(UI_Remaining, "Remaining: " + std::to_string(GV::BossFight) + " (VIP<#ffff00ff>" + std::to_string(GV::Vip) +
                                "</color>: <#ffa500ff>+" + widgets::Plain(GV::VipProperty[1]) + "</color>)");
    }
  }
}

void UIController::onClickOutSlider() {
  PlayClick();
  engine::GameObject* slider = Slider.get();
  if (!_bSlider) {
    // The flag flips at the press, not when the move ends, so a press during the 0.25 s slide
    // already turns it round.
    _bSlider = true;
    if (slider) engine::Tweens::LocalMoveX(*slider, kSliderOpenX, kSliderSeconds).SetEase(engine::Ease::Linear);
    if (auto* handle = BtnSlider.get()) handle->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    SetButtonSelected(0);
  } else {
    _bSlider = false;
    if (slider) engine::Tweens::LocalMoveX(*slider, kSliderClosedX, kSliderSeconds).SetEase(engine::Ease::Linear);
    // A scale of -1 on x mirrors the handle while the panel is closed.
    if (auto* handle = BtnSlider.get()) handle->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  }
}

void UIController::onClickButtonSwitch(engine::GameObject& item) {
  if (auto* index = item.GetComponent<Index>()) SetButtonSelected(index->index);
}

void UIController::onClickOnBar() {
  // Opening selects tab 0, so tab 4 has to be chosen afterwards.
  if (!_bSlider) onClickOutSlider();
  SetButtonSelected(4);
}

void UIController::Open(const engine::ObjectRef<>& window, bool click) {
  if (click) PlayClick();
  if (engine::GameObject* w = window.get()) w->SetActive(true);
}

void UIController::onClickHeroList(engine::GameObject&) { Open(UI_HeroSkillPanel, false); }
void UIController::onClickAchivement() { Open(UI_Achivement, true); }
void UIController::onClickEverday() { Open(UI_Everday, true); }
void UIController::onClickEggBeater() { Open(UI_EggBeater, true); }
void UIController::onClickRobot() { Open(UI_Robot, true); }
void UIController::onClickVIP() { Open(UI_VIP, true); }
void UIController::onClickBuyGold() { Open(UI_BuyGold, true); }
void UIController::onClickWindowsAds() { Open(UI_WindowsAds, false); }
void UIController::On_UI_OKGift_Listener() { onClickEggBeater(); }

void UIController::onClickFreezeTime() {
  engine::GameObject* dialog = UI_FreezeTime.get();
  if (!dialog) return;
  if (auto* d = dialog->GetComponent<DialogController>()) {
    // The dialog gets its kind and text before it is activated, so it never comes up with those of
    // an earlier use.
    d->IndexDialog = GV::DialogFreezeTime;
    d->strMessage = kFreezeMessage;
  }
  dialog->SetActive(true);
}

void UIController::SetUITextUnlockWithBoss() {
  // Shows what is still missing: 10 needed and 4 killed reads 6.
  SetText(UI_TextNotice, "Kill <#ff7000ff>" + std::to_string(GV::MaxBossUnlockHero - GV::IntCountBossKilledUnlockHero) +
                             "</color> Boss to unlock");
}

void UIController::SetUIIconUnlockWithBoss() {
  // An index that IsHero refuses never reaches HeroName, and the icon stays as it was.
  if (HeroProperties::IsHero(GV::UnlockIndex))
    widgets::SetSprite(UI_IconHero, HeroProperties::HeroName[static_cast<size_t>(GV::UnlockIndex)]);
}

void UIController::DisableUnlockWithBoss() {
  // Hides the icon's parent, which takes the notice text with it if that sits under the same
  // parent.
  if (auto* icon = UI_IconHero.get())
    if (engine::GameObject* display = icon->gameObject().parent()) display->SetActive(false);
}

double UIController::GetPlayerDamage() { return Player::GetDamagePlayer(); }
double UIController::GetDamagePercentDPS() { return Player::GetDamagePercentDPS(); }
double UIController::GetDamageOfHero(int heroID) { return HeroProperties::GetDamageOfHero(heroID); }

// Goes through DpsOf like the label, so both follow one formula.
double UIController::GetDPS() { return DpsOf(HiredHeroSums::Now()); }

}  // namespace game
