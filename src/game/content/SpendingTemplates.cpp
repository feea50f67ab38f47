#include "game/content/SpendingTemplates.h"

#include "game/battle/Player.h"
#include "game/content/SpendingNodes.h"
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"
#include "game/screens/UIHero.h"
#include "game/screens/UIPlayer.h"
#include "game/screens/UISkin.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/scene/ObjectRef.h"

namespace game {

using namespace spending;
using engine::Align;
using engine::GameObject;
using engine::ObjectRef;

namespace {

constexpr int O = SpendingTemplates::kOrder;

engine::Template LevelEffect() {
  return {"HeroBuffLevel", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            auto& r = obj.AddComponent<engine::SpriteRenderer>();
            r.sprite = "fx_level_up";
            r.size = {1.2f, 1.2f};
            r.sortingOrder = O + 5;
          }};
}

constexpr const char* kSkinNames[6] = {"Heavenly Strike", "Shadow Clone",   "Critical Strike",
                                       "War Cry",         "Berserker Rage", "Hand of Midas"};

}  // namespace

engine::Template SpendingTemplates::SkillIcon() {
  return {"UI_Skill", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            auto& r = obj.AddComponent<engine::SpriteRenderer>();
            r.size = {0.22f, 0.22f};
            r.sortingOrder = O + 1;
            engine::SpriteRenderer& lock = Sprite(obj, "Lock", {}, "ui_icon_skill_lock", {0.22f, 0.22f}, O + 2);
            Text(lock.gameObject(), "Txt", {0, -0.02f, 0}, 12, O + 3, Align::Center);
          }};
}

engine::Template SpendingTemplates::HeroRow(int heroID) {
  return {"UI_Hero_" + std::to_string(heroID), [heroID](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            auto& row = obj.AddComponent<UIHero>();
            ObjectRef<UIHero> self(row);
            row.heroID = heroID;
            if (HeroProperties::IsHero(heroID)) {
              row.Name = HeroProperties::Name[static_cast<std::size_t>(heroID)];
              row.SoulName = HeroProperties::SoulName[static_cast<std::size_t>(heroID)];
            }
            row.HeroBuffLevel = LevelEffect();
            row.SkillIcon = SkillIcon();
            Sprite(obj, "Background", {}, "ui_row_bg", {7.0f, 1.25f}, O);

            engine::SpriteRenderer& frame = Sprite(obj, "HeroIcon", {-3.0f, 0.12f, 0}, "ui_icon_frame_white", {0.9f, 0.9f}, O + 2);
            row.HeroIcon = frame;
            if (HeroProperties::IsHero(heroID))
              Sprite(frame.gameObject(), "Head", {}, HeroProperties::HeroName[static_cast<std::size_t>(heroID)],
                     {0.8f, 0.8f}, O + 1);
            for (int i = 0; i < 5; ++i)
              row.UI_Icon_Star[static_cast<std::size_t>(i)] =
                  Sprite(obj, "Star" + std::to_string(i), {-3.36f + 0.18f * static_cast<float>(i), -0.47f, 0},
                         "ui_icon_star_2", {0.17f, 0.17f}, O + 3);

            row.TxtHeroName = Text(obj, "TxtHeroName", {-2.35f, 0.42f, 0}, 22, O + 3);
            row.TxtHeroDamage = Text(obj, "TxtHeroDamage", {-2.35f, 0.13f, 0}, 17, O + 3);
            row.TxtHeroNext = Text(obj, "TxtHeroNext", {-0.75f, 0.13f, 0}, 17, O + 3);
            GameObject& skills = Node(obj, "UI_Skill_Container", {-1.35f, -0.36f, 0});
            row.UI_Skill_Container = skills;

            GameObject& info = ButtonNode(obj, "BtnSkill", {0.95f, 0.1f, 0}, "ui_btn_info", {0.6f, 0.6f}, O + 2,
                                          [self] { if (auto* r = self.get()) r->OnClickOpenSkill(); });
            (void)info;

            GameObject& buy = ButtonNode(obj, "BtnUpgrade", {2.4f, 0.0f, 0}, "ui_btn_disabled", {2.0f, 1.0f}, O + 2,
                                         [self] { if (auto* r = self.get()) r->OnClickHeroUpgrade(); });
            row.BtnUpgradeUp = Look(buy);
            row.BtnUpgradeDown = PressedLook(buy);
            row.HeroSoulIcon = Sprite(buy, "HeroSoulIcon", {-0.7f, 0.22f, 0}, "ui_icon_jinghua", {0.3f, 0.3f}, O + 3);
            row.TxtHeroDiamondPrice = Text(buy, "TxtHeroDiamondPrice", {0.1f, 0.22f, 0}, 18, O + 3, Align::Center);
            row.HeroGoldIcon = Sprite(buy, "HeroGoldIcon", {-0.7f, -0.2f, 0}, "ui_icon_gold", {0.3f, 0.3f}, O + 3);
            GameObject& goldPrice = Node(buy, "GoldPrice", {0.1f, -0.2f, 0});
            row.TxtHeroGoldPrice = Text(goldPrice, "TxtHeroGoldPrice", {}, 18, O + 3, Align::Center);

            GameObject& badge = Sprite(obj, "Notifi_1", {3.3f, 0.45f, 0}, "ui_icon_notification", {0.25f, 0.25f}, O + 4).gameObject();
            badge.SetActive(false);
            row.Notifi_1 = badge;
            GameObject& star = Sprite(obj, "Notifi_0", {-2.6f, 0.5f, 0}, "ui_icon_notification", {0.25f, 0.25f}, O + 4).gameObject();
            star.SetActive(false);
            row.Notifi_0 = star;
          }};
}

engine::Template SpendingTemplates::PlayerRow() {
  return {"UI_Player", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            auto& row = obj.AddComponent<UIPlayer>();
            ObjectRef<UIPlayer> self(row);
            Sprite(obj, "Background", {}, "ui_row_bg", {7.0f, 1.25f}, O);
            Sprite(obj, "Head", {-3.0f, 0.05f, 0}, "player_knight", {0.9f, 0.9f}, O + 1);
            row.TxtPlayerLevel = Text(obj, "TxtPlayerLevel", {-2.35f, 0.38f, 0}, 22, O + 3);
            row.TxtPlayerDamage = Text(obj, "TxtPlayerDamage", {-2.35f, 0.05f, 0}, 17, O + 3);
            row.TxtPlayerDamageIncrease = Text(obj, "TxtPlayerDamageIncrease", {-2.35f, -0.3f, 0}, 17, O + 3);
            GameObject& buy = ButtonNode(obj, "BtnUpgrade", {2.4f, 0.0f, 0}, "ui_btn_disabled", {2.0f, 1.0f}, O + 2,
                                         [self] { if (auto* r = self.get()) r->OnClickUpgradePlayer(); });
            row.BtnUpSprite = Look(buy);
            row.BtnDownSprite = PressedLook(buy);
            Sprite(buy, "GoldIcon", {-0.6f, 0.0f, 0}, "ui_icon_gold", {0.3f, 0.3f}, O + 3);
            row.TxtPlayerPrice = Text(buy, "TxtPlayerPrice", {0.15f, 0.0f, 0}, 20, O + 3, Align::Center);
            GameObject& badge = Sprite(obj, "Notifi_Player", {3.3f, 0.45f, 0}, "ui_icon_notification", {0.25f, 0.25f}, O + 4).gameObject();
            badge.SetActive(false);
            row.Notifi_Player = badge;
          }};
}

engine::Template SpendingTemplates::SkinRow(int index) {
  return {"UI_Skin_" + std::to_string(index), [index](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            auto& row = obj.AddComponent<UISkin>();
            ObjectRef<UISkin> self(row);
            row.index = index;
            Sprite(obj, "Background", {}, "ui_row_bg", {7.0f, 1.25f}, O);
            Sprite(obj, "Icon", {-3.0f, 0.05f, 0}, "ui_icon_skill_" + std::to_string(index + 1), {0.9f, 0.9f}, O + 1);
            row.TxtSkinName = Text(obj, "TxtSkinName", {-2.35f, 0.42f, 0}, 20, O + 3, Align::Left,
                                   index >= 0 && index < 6 ? kSkinNames[index] : "");
            row.TxtSkinLevel = Text(obj, "TxtSkinLevel", {-0.6f, 0.42f, 0}, 18, O + 3);
            row.TxtSkinDes = Text(obj, "TxtSkinDes", {-2.35f, 0.05f, 0}, 15, O + 3);
            GameObject& buy = ButtonNode(obj, "BtnUpgrade", {2.4f, 0.0f, 0}, "ui_btn_disabled", {2.0f, 1.0f}, O + 2,
                                         [self] { if (auto* r = self.get()) r->OnClickSkinUpgrade(); });
            row.BtnNormal = Look(buy);
            row.BtnActive = PressedLook(buy);
            row.TxtSkinIncrease = Text(buy, "TxtSkinIncrease", {0.0f, 0.22f, 0}, 18, O + 3, Align::Center);
            GameObject& price = Node(buy, "Price", {0.0f, -0.2f, 0});
            row.IconFrame = Sprite(price, "IconFrame", {-0.6f, 0.0f, 0}, "ui_icon_gold", {0.3f, 0.3f}, O + 3);
            const double unlock = index >= 0 && index < 6 ? UISkin::PriceSkill[static_cast<std::size_t>(index)] : 0;
            row.TxtSkinPrice = Text(price, "TxtSkinPrice", {0.15f, 0.0f, 0}, 18, O + 3, Align::Center,
                                    UltilG::DoubleConvert(unlock, 2));
            GameObject& badge = Sprite(obj, "Notifi_Skill", {3.3f, 0.45f, 0}, "ui_icon_notification", {0.25f, 0.25f}, O + 4).gameObject();
            badge.SetActive(false);
            row.Notifi_Skill = badge;
          }};
}

void SpendingTemplates::BuildHeroRows(engine::Scene& scene, GameObject& parent, GameObject* skillWindow) {
  for (int h = 0; h < HeroProperties::kHeroCount; ++h) {
    GameObject& row = scene.Instantiate(HeroRow(h), &parent);
    row.transform().localPosition = {0.0f, -kRowHeight * static_cast<float>(h), 0.0f};
    row.GetComponent<UIHero>()->UI_HeroSkillPanel.Reset(skillWindow);
  }
}

void SpendingTemplates::BuildPlayerRows(engine::Scene& scene, GameObject& parent, Player* player) {
  GameObject& level = scene.Instantiate(PlayerRow(), &parent);
  level.GetComponent<UIPlayer>()->PlayerScript.Reset(player);
  for (int k = 0; k < 6; ++k) {
    GameObject& row = scene.Instantiate(SkinRow(k), &parent);
    row.transform().localPosition = {0.0f, -kRowHeight * static_cast<float>(k + 1), 0.0f};
  }
}

}  // namespace game
