#pragma once
// The HUD of the battle screen: the tap damage and DPS labels, the sliding panel and its five
// tabs, the window buttons, the unlock-track display, the once-a-day refill of special fights,
// the robot's countdown and the six active-skill buttons. Found by the tag "_UIController".
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/AmountLabel.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/time/Routine.h"
#include "platform/tween/Tween.h"

namespace game {

class Player;

class UIController : public engine::Component {
 public:
  static constexpr const char* kTag = "_UIController";
  static constexpr int kTabs = 5;
  static constexpr int kSkills = 6;
  static constexpr float kSliderOpenX = -3.6f;
  static constexpr float kSliderClosedX = -0.15f;
  static constexpr float kSliderSeconds = 0.25f;
  static constexpr float kTabShownX = -1.489f, kTabHiddenX = 3.0f, kTabY = 2.9f;
  static constexpr const char* kUpgradeSkillMessage = "You want to Upgrade Your Skill?";
  static constexpr const char* kFreezeMessage = "You need 100 Diamond to freeze BOSS";
  static constexpr const char* kNotEnoughMessage = "Not enough diamond. Are you buy more diamond?";
  static constexpr const char* kDaySaveKey = "DaySave";
  static constexpr const char* kDayKey = "day";

  // One row per active skill: running display in seconds, cooldown written at the press, the
  // name of the cooldown tick, the early-end price and the start of its question.
  struct SkillRow {
    float running;
    int cooldown;
    const char* timer;
    int price;
    const char* prefix;
  };
  static constexpr std::array<SkillRow, kSkills> kSkillRows{{
      {2.0f, 600, "Skin1_Invoke", 10, "Reset all skills with 10 <sprite="},
      {30.0f, 600, "Skin2_Invoke", 30, "Reset all skills with 30 <sprite="},
      {30.0f, 1800, "Skin3_Invoke", 20, "Reset all skills with 20 <sprite="},
      {30.0f, 1800, "Skin4_Invoke", 20, "Reset all skills with 20 <sprite="},
      {30.0f, 3600, "Skin5_Invoke", 20, "Reset all skills with 20 <sprite="},
      {30.0f, 3600, "Skin6_Invoke", 20, "Reset all skills with 20 <sprite="},
  }};
  static constexpr const char* kSkillQuestionEnd = "> Do you want continue?";

  // True while the sliding panel is open; other screens read it to know which way to toggle.
  static inline bool _bSlider = false;

  engine::ObjectRef<Player> PlayerScript;
  engine::ObjectRef<> Slider;
  engine::ObjectRef<engine::SpriteRenderer> BtnSlider;
  // Tab buttons: a background sprite, a first child with the icon sprite, an Index.
  std::vector<engine::ObjectRef<>> SwitchButtons;
  std::vector<engine::ObjectRef<>> TabContents;
  std::array<engine::ObjectRef<>, kSkills> UI_SkinLock, UI_SkinLoad;
  // Windows; one left empty opens nothing.
  engine::ObjectRef<> UI_Achivement, UI_Everday, UI_EggBeater, UI_HeroSkillPanel, UI_Message, UI_FreezeTime,
      UI_Robot, UI_VIP, UI_WindowsAds, UI_NotEnough, UI_BuyGold;
  engine::ObjectRef<engine::Label> UI_AutoTime;
  engine::ObjectRef<engine::SpriteRenderer> UI_IconHero;  // its parent is the whole unlock display
  engine::ObjectRef<engine::Label> UI_TextNotice, UI_Remaining, UI_TapDamage, UI_DPS;
  engine::ObjectRef<> UI_AdWarning;
  engine::ObjectRef<engine::Label> UI_TxtAdCD;
  // The advertisement banner's countdown routine: the last one started.
  std::optional<engine::RoutineId> adCountdown;
  engine::ObjectRef<> Notifi_DailyGift;
  // Tab icons: unselected, selected.
  std::array<std::pair<std::string, std::string>, kTabs> IconNames;
  int Day = -1;  // day of the year, taken when the HUD is made

  // What the HUD asks of pieces that may not be in the scene; an empty one does nothing.
  std::function<void()> requestInterstitial;  // the ad service's interstitial
  std::function<void()> autoTapComplete;      // the robot window, when the rented time is out

  UIController();
  // The game state the HUD sets when it starts: Tutorial while the tutorial is at its first
  // step, else Game.
  static void SetStartState();
  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // Buttons.
  void onClickOutSlider();
  void onClickButtonSwitch(engine::GameObject& item);
  void onClickOnBar();
  void onClickHeroList(engine::GameObject& item);
  void onClickAchivement();
  void onClickEverday();
  void onClickEggBeater();
  void onClickRobot();
  void onClickVIP();
  void onClickBuyGold();
  void onClickWindowsAds();
  void onClickFreezeTime();
  void OnClickSkill(engine::GameObject& item);

  // For other screens.
  void SetButtonSelected(int _index);
  void SkinUnlock();
  void SkinLoading();
  void SetUITextUnlockWithBoss();
  void SetUIIconUnlockWithBoss();
  void DisableUnlockWithBoss();
  static double GetPlayerDamage();
  static double GetDamagePercentDPS();
  static double GetDamageOfHero(int heroID);
  static double GetDPS();
  void On_UI_OKGift_Listener();
  void CheckDaily();
  void Auto_Invoke();
  void Auto_Cancel();
  // A paused robot goes on: its next tick comes when the second cut short by the pause is full.
  void Auto_Continue();
  // The banner that counts down to an interstitial, and its countdown routine.
  void AdWarning();
  engine::Routine CD_ADS(float time);
  static constexpr float kAdBannerShownX = 0.3f, kAdBannerHiddenX = -2.5f, kAdBannerSeconds = 0.5f;
  static constexpr float kAdCountdownSeconds = 5.0f;

  // The six skills: running display update, its end, one cooldown tick (k = skill - 1).
  void SkinBegin(int k, float floatParams);
  void SkinEnd(int k);
  void SkinInvoke(int k);
  void Skin1_Begin(float v) { SkinBegin(0, v); }
  void Skin2_Begin(float v) { SkinBegin(1, v); }
  void Skin3_Begin(float v) { SkinBegin(2, v); }
  void Skin4_Begin(float v) { SkinBegin(3, v); }
  void Skin5_Begin(float v) { SkinBegin(4, v); }
  void Skin6_Begin(float v) { SkinBegin(5, v); }
  void Skin1_End() { SkinEnd(0); }
  void Skin2_End() { SkinEnd(1); }
  void Skin3_End() { SkinEnd(2); }
  void Skin4_End() { SkinEnd(3); }
  void Skin5_End() { SkinEnd(4); }
  void Skin6_End() { SkinEnd(5); }
  void Skin1_Invoke() { SkinInvoke(0); }
  void Skin2_Invoke() { SkinInvoke(1); }
  void Skin3_Invoke() { SkinInvoke(2); }
  void Skin4_Invoke() { SkinInvoke(3); }
  void Skin5_Invoke() { SkinInvoke(4); }
  void Skin6_Invoke() { SkinInvoke(5); }

  // The countdown label of skill k (the first child of its overlay), or nullptr.
  engine::Label* SkinLabel(int k) const;
  // A skill may be pressed and would start now (the simulator's bot asks this).
  bool SkillReady(int k) const;

 private:
  void StartSkill(int k);
  void PlayClick();
  void Open(const engine::ObjectRef<>& window, bool click);
  void RefreshDamageLabels();
  void DailyRefill();
  void RestoreRobot();
  void HideAdBanner();
  std::array<engine::Tween, kSkills> skillDisplay_;
  std::array<AmountLabel, kSkills> runningLabel_;  // the second a running skill shows
  double lastAutoTick_ = 0;  // game time of the robot's last tick
  double autoCarry_ = 0;     // seconds of the robot's second already worked when it was paused
  engine::Tween adSlideIn_;
  bool adCounting_ = false;  // from the banner's slide-in to the interstitial
  AmountLabel tapLabel_, dpsLabel_;
};

}  // namespace game
