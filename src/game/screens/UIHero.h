#pragma once
// One row of the hero list: the hero's level, damage, rank and skills, and the one button that
// unlocks it for souls or buys its next level for a crystal and gold.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/AmountLabel.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace game {

class UIHeroList;

class UIHero : public engine::Component {
 public:
  // Shown on locked rows only; nothing compares them with a counter.
  static constexpr std::array<int, 30> KillBoss{1,   4,   9,   16,  25,  36,  49,  64,  81,  100,
                                                121, 144, 165, 188, 209, 230, 251, 272, 293, 314,
                                                335, 356, 377, 398, 419, 440, 461, 482, 503, 524};
  static constexpr std::array<int, 8> LevelUnlock{10, 25, 50, 100, 200, 400, 800, 999};
  static constexpr int kSoulsToUnlock = 10;
  static constexpr int kMaxLevel = 999;

  int heroID = 0;
  std::string Name;
  std::string SoulName;
  double Next = 0;
  std::vector<engine::ObjectRef<>> UI_Skill_List;

  engine::ObjectRef<> _uicontroller;     // the HUD, found by its tag on the first run
  engine::ObjectRef<> UI_HeroSkillPanel;  // holds a WindowsHeroSkill
  std::optional<engine::Template> HeroBuffLevel;
  engine::ObjectRef<> UI_Skill_Container;
  // A sprite whose first child is the lock overlay, whose first child is a label.
  std::optional<engine::Template> SkillIcon;
  std::array<engine::ObjectRef<engine::SpriteRenderer>, 5> UI_Icon_Star;
  engine::ObjectRef<engine::SpriteRenderer> HeroIcon;
  engine::ObjectRef<engine::Label> TxtHeroName, TxtHeroDamage, TxtHeroNext;
  engine::ObjectRef<engine::Label> TxtHeroDiamondPrice, TxtHeroGoldPrice;
  engine::ObjectRef<engine::SpriteRenderer> BtnUpgradeUp, BtnUpgradeDown;
  engine::ObjectRef<engine::SpriteRenderer> HeroSoulIcon, HeroGoldIcon;
  engine::ObjectRef<> Notifi_1;  // the buy button can be used
  engine::ObjectRef<> Notifi_0;  // a star can be bought

  // No Update of its own: its list (UIHeroList) asks it when something it shows may have moved.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnBecameVisible() override { UpgradeHero(); }

  void Init();
  void UpgradeHero();
  // For the template, once the row is built: a locked hero's layout drawn while the scene is
  // made, so that the list's first opening finds its texts written and stars and gold icon
  // hidden (not woken only to be put out again). Its Start draws it again, as before.
  void DrawLockedLayout();
  void OnClickHeroUpgrade();
  void OnClickOpenSkill();
  void Unlock();
  void Spwan_UI_Skill();
  static void IncreaseHeroUnlockSkillProperty(int TypeOfHero, int IDSkill);
  void OnHeroArmyRankListener();
  void OnHeroStarArmyRankListener();

  double GetDamageOfHero() const;
  static std::string ReturnString(int heroID);

  // Whether the buy button would do anything now (the badge's condition).
  bool CanBuy() const;

 private:
  friend class UIHeroList;
  bool locked() const;
  // Started, active and enabled, not being destroyed, and a hero's row: what the scene asked of
  // a row before it updated it.
  bool Runs() const;
  // What a check drew: the crystal redraw writes no table, any other may have priced the hero.
  enum class Drew { Nothing, Crystals, All };
  // Draws again when an amount it shows moved.
  Drew RefreshIfMoved();
  // The same when its list saw nothing but the crystals move since the row last looked.
  Drew RefreshCrystals();
  void Ask();
  Drew Refresh();
  void SpawnSkillIcon(int skill);
  void SetRankLook();
  void ShowStars(bool on);
  void SetButtonSprites(const char* released, const char* pressed);
  bool drawnLocked_ = false;  // the last text refresh showed the locked layout
  // What the unlocked row last showed, as the amounts it is made from (the damage as its
  // parts, so that the check computes nothing): thirty rows formatting their numbers every frame
  // cost more than the battle, so a row writes its texts again only when one of these changed.
  struct Shown {
    double heroDamage, next, price, diamond;
    float damagePercent, rankDamage;
    int items, soul, rank, star;
    bool goldOk;
  };
  Shown Reading(std::size_t h) const;
  bool ShowsReading(std::size_t h) const;
  bool ShowsAllButCrystals(std::size_t h) const;
  // The crystal text, and the buy button and its badge for crystals and gold as they stand.
  void ShowCrystals(bool goldOk);
  Drew RedrawCrystals();
  std::optional<Shown> shown_;
  // What the row's last pricing read and wrote, compared bit for bit (no padding).
  struct Priced {
    double baseCost, damage, price;
    std::int64_t level;
  };
  static Priced Pricing(std::size_t h);
  std::optional<Priced> priced_;
  std::optional<int> shownSouls_;  // what the locked row last showed
  // Its list, found by object and serial: still found while that object is being destroyed.
  engine::ObjectId listObject_{};
  std::uint64_t listSerial_ = 0;
  UIHeroList* List() const;
  bool started_ = false;
  bool due_ = false;  // to be asked at its list's next pass
  std::optional<bool> buysShown_;  // what the buy button and its badge show, as ShowCrystals wrote it
  AmountLabel damageLabel_, nextLabel_, priceLabel_;
};

}  // namespace game
