#pragma once
// One hero in detail: its skills, item and star track. Stars are bought with the hero's souls,
// the rank-up after the fifth star of ranks 1 to 4 with diamonds (Jewel); every purchase sets
// the hero's army-rank damage factor.
#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "game/features/WindowAnimation.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace game {

class WindowsHeroSkill : public WindowAnimation {
 public:
  static constexpr std::array<int, 8> LevelUnlock{10, 25, 50, 100, 200, 400, 800, 999};
  static constexpr std::array<const char*, 5> IconFrame{"ui_icon_frame_white", "ui_icon_frame_green",
                                                        "ui_icon_frame_blue", "ui_icon_frame_purple",
                                                        "ui_icon_frame_orange"};
  static const std::array<std::string, 31>& HeadIcon();
  static const std::array<std::string, 30>& HeroName();
  static const std::string& SkillName(int hero, int slot);

  WindowsHeroSkill();

  int heroID = 0;  // set by the row before the window is activated
  engine::ObjectRef<>& Popup = Content;  // the body the zoom scales
  engine::ObjectRef<> UI_DialogConvert;  // holds a WindowsUIConvert
  std::optional<engine::Template> HeroBuffLevel, StarEffect;
  engine::ObjectRef<> UI_Soul, UI_Rankup;
  engine::ObjectRef<engine::SpriteRenderer> UI_Icon_Frame, UI_Head_Icon, UI_Item_Icon;
  engine::ObjectRef<engine::Label> UI_Txt_Item_Name, UI_Txt_Item_Amount, UI_Txt_Item_Dmg;
  engine::ObjectRef<engine::Label> UI_Txt_Name, UI_Txt_Level, UI_Txt_Damage, UI_Txt_Dmg_Percent;
  std::array<engine::ObjectRef<engine::SpriteRenderer>, 5> UI_Star;
  std::array<engine::ObjectRef<engine::SpriteRenderer>, 8> UI_Skill_Icon;  // first child: the lock
  std::array<engine::ObjectRef<engine::Label>, 8> UI_Skill_Name, UI_Skill_Desc;
  engine::ObjectRef<engine::ClippedSprite> UI_Progress;
  engine::ObjectRef<engine::Label> UI_Txt_Jewel, UI_Txt_PriceUpRank;
  // The parent of UI_Upgrade_Down is the button.
  engine::ObjectRef<engine::SpriteRenderer> UI_Upgrade_Up, UI_Upgrade_Down;

  float DamagePercent = 0;  // total bonus in percent after the next upgrade
  float PriceSoul = 0;      // souls for the next star; 0 while a rank-up is due
  int HeroArmyRankTemp = 1;

  // Every text of the window for heroID; runs on each opening, and again when a row shows
  // another hero in the open window.
  void Open();
  void OnClickUpgrade();
  void onClickClose();
  void UpgradeSkill();
  void Init();
  void UpgradeSuccess();
  void SpawnStarEffect(glm::vec3 position);
  double GetDamageOfHero() const;
  static std::string ReturnString(int heroID);

  // Diamonds asked for the rank-up from a rank.
  static double RankUpPrice(int rank);

 protected:
  void OnOpen() override { Open(); }

 private:
  void OfferSouls();
  void SetStar(int i, const char* sprite);
  void ShowUpgradeButton(bool on);
};

}  // namespace game
