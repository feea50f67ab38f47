/*
 * Defines the rows of the hero and character screens as templates and stacks instances of them
 * under a parent. Each row template adds its component, builds the sprites, labels and buttons as
 * children, and stores them in the component's fields, through which the row is updated later. The
 * Build functions then instantiate the rows, place them kRowHeight apart and hand over what a
 * template cannot know, such as the skill window or the player. Rows share one layering from O for
 * the background up to O + 5 for the level effect.
 */
#include "game/content/SpendingTemplates.h"

#include "game/battle/Player.h"
#include "game/content/ContentNodes.h"
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"
#include "game/screens/UIHero.h"
#include "game/screens/UIPlayer.h"
#include "game/screens/UISkin.h"
#include "game/screens/WindowsHeroSkill.h"

namespace game {

using namespace content;
using engine::Align;
using engine::GameObject;

namespace {

// Order 50 is the row background; portraits and buttons sit one or two above it, texts three, and
// notification badges four.
constexpr int O = SpendingTemplates::kOrder;

// A one-sprite effect at O + 5, above the badges, so nothing in a row covers it.
engine::Template LevelEffect() {
  return {"HeroBuffLevel", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            Sprite(obj, "fx_level_up", {1.2f, 1.2f}, O + 5);
          }};
}

// Indexed by the skill row's index, 0 to 5; SkinRow checks that range before it reads the table.
constexpr const char* kSkinNames[6] = {"Heavenly Strike", "Shadow Clone",   "Critical Strike",
                                       "War Cry",         "Berserker Rage", "Hand of Midas"};

}  // namespace

engine::Template SpendingTemplates::SkillIcon() {
  return {"UI_Skill", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            engine::Scene& s = obj.scene();
            Sprite(obj, "", {0.22f, 0.22f}, O + 1);
            // The lock must stay the first child of the icon and the label the first child of the
            // lock, since the parts are addressed by that position. A new child belongs after
            // them.
            engine::SpriteRenderer& lock =
                Sprite(Node(s, "Lock", &obj, {}), "ui_icon_skill_lock", {0.22f, 0.22f}, O + 2);
            // Beside the lock, where the next icons would stand: over the icon it hid its neighbours.
            Text(Node(s, "Txt", &lock.gameObject(), {0.14f, -0.01f, 0}), 12, O + 3, Align::Left);
          }};
}

engine::Template SpendingTemplates::HeroRow(int heroID) {
  // The id is captured by value because the lambda runs at instantiation, after this call has
  // returned. It is also part of the object's name, which keeps the rows apart.
  return {"UI_Hero_" + std::to_string(heroID), [heroID](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            engine::Scene& s = obj.scene();
            auto& row = obj.AddComponent<UIHero>();
            row.heroID = heroID;
            // The hero tables are read only for a valid id. Any other id still gives a complete
            // row, but without names and, further down, without a portrait.
            if (HeroProperties::IsHero(heroID)) {
              row.Name = HeroProperties::Name[static_cast<std::size_t>(heroID)];
              row.SoulName = HeroProperties::SoulName[static_cast<std::size_t>(heroID)];
            }
            // Stored as templates for the row to instantiate later; no effect or skill icon exists
            // yet.
            row.HeroBuffLevel = LevelEffect();
            row.SkillIcon = SkillIcon();
            Sprite(Node(s, "Background", &obj, {}), "ui_row_bg", {7.0f, 1.25f}, O);

            // HeroIcon refers to the frame, not to the face. The portrait is a child of the frame
            // yet drawn one order below it, so the 0.82 wide frame lies over the edge of the 0.72
            // wide face.
            engine::SpriteRenderer& frame =
                Sprite(Node(s, "HeroIcon", &obj, {-2.95f, 0.16f, 0}), "ui_icon_frame_white", {0.82f, 0.82f}, O + 2);
            row.HeroIcon = frame;
            if (HeroProperties::IsHero(heroID))
              Sprite(Node(s, "Head", &frame.gameObject(), {}),
                     HeroProperties::HeroName[static_cast<std::size_t>(heroID)], {0.72f, 0.72f}, O + 1);
            // Under the portrait, inside the card's rim.
            for (int i = 0; i < 5; ++i)
              row.UI_Icon_Star[static_cast<std::size_t>(i)] =
                  Sprite(Node(s, "Star" + std::to_string(i), &obj, {-3.27f + 0.16f * static_cast<float>(i), -0.37f, 0}),
                         "ui_icon_star_2", {0.15f, 0.15f}, O + 3);

            row.TxtHeroName = Text(Node(s, "TxtHeroName", &obj, {-2.35f, 0.42f, 0}), 22, O + 3, Align::Left);
            row.TxtHeroDamage = Text(Node(s, "TxtHeroDamage", &obj, {-2.35f, 0.13f, 0}), 17, O + 3, Align::Left);
            row.TxtHeroNext = Text(Node(s, "TxtHeroNext", &obj, {-0.75f, 0.13f, 0}), 17, O + 3, Align::Left);
            // Left empty here: it only marks the place in the row where skill icons are to be put.
            GameObject& skills = Node(s, "UI_Skill_Container", &obj, {-1.35f, -0.36f, 0});
            row.UI_Skill_Container = skills;

            GameObject& info = UpDownControl(s, "BtnSkill", &obj, {0.95f, 0.1f, 0}, "ui_btn_info", {0.6f, 0.6f}, O + 2,
                                             On(row, [](UIHero& r) { r.OnClickOpenSkill(); }));
            (void)info;

            // Starts with the disabled art. The two looks are kept in the row so that both can be
            // redrawn when the state of the button changes.
            GameObject& buy = UpDownControl(s, "BtnUpgrade", &obj, {2.4f, 0.0f, 0}, "ui_btn_disabled", {2.0f, 1.0f},
                                            O + 2, On(row, [](UIHero& r) { r.OnClickHeroUpgrade(); }));
            row.BtnUpgradeUp = Look(buy);
            row.BtnUpgradeDown = PressedLook(buy);
            // The icons and prices are children of the button, so their positions count from its
            // centre and they move or hide with it.
            row.HeroSoulIcon =
                Sprite(Node(s, "HeroSoulIcon", &buy, {-0.7f, 0.22f, 0}), "ui_icon_jinghua", {0.3f, 0.3f}, O + 3);
            row.TxtHeroDiamondPrice =
                Text(Node(s, "TxtHeroDiamondPrice", &buy, {0.1f, 0.22f, 0}), 18, O + 3, Align::Center);
            row.HeroGoldIcon =
                Sprite(Node(s, "HeroGoldIcon", &buy, {-0.7f, -0.2f, 0}), "ui_icon_gold", {0.3f, 0.3f}, O + 3);
            GameObject& goldPrice = Node(s, "GoldPrice", &buy, {0.1f, -0.2f, 0});
            row.TxtHeroGoldPrice = Text(Node(s, "TxtHeroGoldPrice", &goldPrice, {}), 18, O + 3, Align::Center);

            // Badges are made inactive, so a new row shows no notification until its component
            // switches one on.
            GameObject& badge =
                Sprite(Node(s, "Notifi_1", &obj, {3.3f, 0.45f, 0}), "ui_icon_notification", {0.25f, 0.25f}, O + 4)
                    .gameObject();
            badge.SetActive(false);
            row.Notifi_1 = badge;
            GameObject& star =
                Sprite(Node(s, "Notifi_0", &obj, {-2.6f, 0.5f, 0}), "ui_icon_notification", {0.25f, 0.25f}, O + 4)
                    .gameObject();
            star.SetActive(false);
            row.Notifi_0 = star;
            // Must stay last: by now each part above has been made and assigned. Called any
            // earlier, it would run on a row whose fields are still partly empty.
            row.DrawLockedLayout();
          }};
}

engine::Template SpendingTemplates::PlayerRow() {
  return {"UI_Player", [](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            engine::Scene& s = obj.scene();
            auto& row = obj.AddComponent<UIPlayer>();
            Sprite(Node(s, "Background", &obj, {}), "ui_row_bg", {7.0f, 1.25f}, O);
            Sprite(Node(s, "Head", &obj, {-3.0f, 0.05f, 0}), "player_knight", {0.9f, 0.9f}, O + 1);
            // The three texts share the left edge x = -2.35 and step down through 0.38, 0.05 and
            // -0.3, inside the 1.25 high background.
            row.TxtPlayerLevel = Text(Node(s, "TxtPlayerLevel", &obj, {-2.35f, 0.38f, 0}), 22, O + 3, Align::Left);
            row.TxtPlayerDamage = Text(Node(s, "TxtPlayerDamage", &obj, {-2.35f, 0.05f, 0}), 17, O + 3, Align::Left);
            row.TxtPlayerDamageIncrease =
                Text(Node(s, "TxtPlayerDamageIncrease", &obj, {-2.35f, -0.3f, 0}), 17, O + 3, Align::Left);
            GameObject& buy = UpDownControl(s, "BtnUpgrade", &obj, {2.4f, 0.0f, 0}, "ui_btn_disabled", {2.0f, 1.0f},
                                            O + 2, On(row, [](UIPlayer& r) { r.OnClickUpgradePlayer(); }));
            // Both looks go to the component, as in the hero rows, though under other field names.
            row.BtnUpSprite = Look(buy);
            row.BtnDownSprite = PressedLook(buy);
            Sprite(Node(s, "GoldIcon", &buy, {-0.6f, 0.0f, 0}), "ui_icon_gold", {0.3f, 0.3f}, O + 3);
            row.TxtPlayerPrice = Text(Node(s, "TxtPlayerPrice", &buy, {0.15f, 0.0f, 0}), 20, O + 3, Align::Center);
            GameObject& badge =
                Sprite(Node(s, "Notifi_Player", &obj, {3.3f, 0.45f, 0}), "ui_icon_notification", {0.25f, 0.25f}, O + 4)
                    .gameObject();
            badge.SetActive(false);
            row.Notifi_Player = badge;
          }};
}

engine::Template SpendingTemplates::SkinRow(int index) {
  return {"UI_Skin_" + std::to_string(index), [index](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            engine::Scene& s = obj.scene();
            auto& row = obj.AddComponent<UISkin>();
            row.index = index;
            Sprite(Node(s, "Background", &obj, {}), "ui_row_bg", {7.0f, 1.25f}, O);
            // Icon sprites count from 1 while the index counts from 0: index 2 uses
            // "ui_icon_skill_3".
            Sprite(Node(s, "Icon", &obj, {-3.0f, 0.05f, 0}), "ui_icon_skill_" + std::to_string(index + 1), {0.9f, 0.9f},
                   O + 1);
            row.TxtSkinName = Text(Node(s, "TxtSkinName", &obj, {-2.35f, 0.42f, 0}), 20, O + 3, Align::Left,
                                   index >= 0 && index < 6 ? kSkinNames[index] : "");
            row.TxtSkinLevel = Text(Node(s, "TxtSkinLevel", &obj, {-0.6f, 0.42f, 0}), 18, O + 3, Align::Left);
            row.TxtSkinDes = Text(Node(s, "TxtSkinDes", &obj, {-2.35f, 0.05f, 0}), 15, O + 3, Align::Left);
            GameObject& buy = UpDownControl(s, "BtnUpgrade", &obj, {2.4f, 0.0f, 0}, "ui_btn_disabled", {2.0f, 1.0f},
                                            O + 2, On(row, [](UISkin& r) { r.OnClickSkinUpgrade(); }));
            // BtnNormal is the released look and BtnActive the pressed one; the names do not refer
            // to whether the upgrade can be bought.
            row.BtnNormal = Look(buy);
            row.BtnActive = PressedLook(buy);
            row.TxtSkinIncrease = Text(Node(s, "TxtSkinIncrease", &buy, {0.0f, 0.22f, 0}), 18, O + 3, Align::Center);
            // An extra object around the price, so that the icon and the amount can be moved or
            // hidden as one.
            GameObject& price = Node(s, "Price", &buy, {0.0f, -0.2f, 0});
            row.IconFrame = Sprite(Node(s, "IconFrame", &price, {-0.6f, 0.0f, 0}), "ui_icon_gold", {0.3f, 0.3f}, O + 3);
            // The price shown at first comes from PriceSkill. An index outside 0 to 5 gives 0 here
            // and an empty name above, so neither table is read out of range.
            const double unlock = index >= 0 && index < 6 ? UISkin::PriceSkill[static_cast<std::size_t>(index)] : 0;
            row.TxtSkinPrice = Text(Node(s, "TxtSkinPrice", &price, {0.15f, 0.0f, 0}), 18, O + 3, Align::Center,
                                    UltilG::DoubleConvert(unlock, 2));
            GameObject& badge =
                Sprite(Node(s, "Notifi_Skill", &obj, {3.3f, 0.45f, 0}), "ui_icon_notification", {0.25f, 0.25f}, O + 4)
                    .gameObject();
            badge.SetActive(false);
            row.Notifi_Skill = badge;
          }};
}

void SpendingTemplates::BuildHeroRows(engine::Scene& scene, GameObject& parent, GameObject* skillWindow) {
  for (int h = 0; h < HeroProperties::kHeroCount; ++h) {
    GameObject& row = scene.Instantiate(HeroRow(h), &parent);
    // Rows grow downwards from the parent's origin: hero 0 is at 0, hero 3 at -1.35 * 3 = -4.05.
    row.transform().SetLocalPosition({0.0f, -kRowHeight * static_cast<float>(h), 0.0f});
    // Relies on HeroRow having added a UIHero, as the pointer is not checked. The window is set
    // after the instantiation, since the template is built from the id alone.
    row.GetComponent<UIHero>()->UI_HeroSkillPanel.Reset(skillWindow);
  }
}

void SpendingTemplates::BuildPlayerRows(engine::Scene& scene, GameObject& parent, Player* player) {
  // The level row is not moved, so it takes the top place at the parent's origin. It is also the
  // only row here that is given the player.
  GameObject& level = scene.Instantiate(PlayerRow(), &parent);
  level.GetComponent<UIPlayer>()->PlayerScript.Reset(player);
  for (int k = 0; k < 6; ++k) {
    GameObject& row = scene.Instantiate(SkinRow(k), &parent);
    // k + 1 leaves the first place to the level row: skill 0 is at -1.35 and skill 5 at -8.1.
    row.transform().SetLocalPosition({0.0f, -kRowHeight * static_cast<float>(k + 1), 0.0f});
  }
}

}  // namespace game
