// The hero skill window and the soul conversion dialog.
#include "game/content/SpendingNodes.h"
#include "game/content/SpendingTemplates.h"
#include "game/features/WindowsUIConvert.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/render/ClippedSprite.h"
#include "platform/scene/ObjectRef.h"

namespace game {

using namespace spending;
using engine::Align;
using engine::GameObject;
using engine::ObjectRef;

namespace {

engine::Template Flash(const char* name, const char* sprite, float size, int order) {
  return {name, [sprite, size, order](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            auto& r = obj.AddComponent<engine::SpriteRenderer>();
            r.sprite = sprite;
            r.size = {size, size};
            r.sortingOrder = order;
          }};
}

// A full-screen shade that takes the taps meant for what lies behind a window.
void Shade(GameObject& parent, int order) {
  engine::SpriteRenderer& dim = Sprite(parent, "Shade", {}, "ui_dim", {7.2f, 12.8f}, order);
  dim.color = {0, 0, 0, 0.6f};
  engine::Collider2D::AddBox(dim.gameObject(), {7.2f, 12.8f});
  dim.gameObject().AddComponent<engine::Button>();
}

GameObject& BuildConvertDialog(engine::Scene& scene, GameObject* parent, GameObject* notEnough) {
  constexpr int O = SpendingTemplates::kDialogOrder;
  GameObject& root = scene.CreateObject("UI_DialogConvert", parent);
  root.layer = engine::Layers::UI;
  root.SetActive(false);  // made closed: no opening until it is offered
  auto& convert = root.AddComponent<WindowsUIConvert>();
  ObjectRef<WindowsUIConvert> self(convert);
  convert.UI_Dialog.Reset(notEnough);
  Shade(root, O);
  GameObject& content = Node(root, "Content", {});
  convert.Content = content;
  Sprite(content, "Background", {}, "ui_window_bg", {5.6f, 3.6f}, O + 1);
  convert.UI_Icon = Sprite(content, "UI_Icon", {-2.0f, 0.9f, 0}, "", {0.9f, 0.9f}, O + 2);
  convert.UI_Txt_Name = Text(content, "UI_Txt_Name", {-1.3f, 1.0f, 0}, 26, O + 2);
  engine::Label& mess = Text(content, "UI_Txt_Mess", {0.0f, 0.0f, 0}, 22, O + 2, Align::Center);
  mess.box = {5.0f, 1.2f};
  convert.UI_Txt_Mess = mess;
  ButtonNode(content, "BtnOK", {-1.2f, -1.2f, 0}, "ui_btn_ok", {1.8f, 0.7f}, O + 2,
             [self] { if (auto* c = self.get()) c->OnClickOK(); });
  ButtonNode(content, "BtnClose", {1.2f, -1.2f, 0}, "ui_btn_close", {1.8f, 0.7f}, O + 2,
             [self] { if (auto* c = self.get()) c->OnClickClose(); });
  return root;
}

}  // namespace

GameObject& SpendingTemplates::BuildHeroSkillWindow(engine::Scene& scene, GameObject* parent, GameObject* notEnough) {
  constexpr int O = kWindowOrder;
  GameObject& root = scene.CreateObject("UI_HeroSkillPanel", parent);
  root.layer = engine::Layers::UI;
  root.SetActive(false);  // made closed: no opening until a row asks
  auto& w = root.AddComponent<WindowsHeroSkill>();
  ObjectRef<WindowsHeroSkill> self(w);
  w.HeroBuffLevel = Flash("HeroBuffLevel", "fx_level_up", 1.4f, O + 6);
  w.StarEffect = Flash("StarEffect", "fx_star", 0.6f, O + 6);
  Shade(root, O);

  GameObject& popup = Node(root, "Popup", {});
  w.Popup = popup;
  Sprite(popup, "Background", {}, "ui_window_bg", {6.8f, 10.6f}, O + 1);
  ButtonNode(popup, "BtnClose", {3.0f, 4.95f, 0}, "ui_btn_close", {0.6f, 0.6f}, O + 3,
             [self] { if (auto* s = self.get()) s->onClickClose(); });

  w.UI_Icon_Frame = Sprite(popup, "UI_Icon_Frame", {-2.4f, 4.0f, 0}, "ui_icon_frame_white", {1.2f, 1.2f}, O + 3);
  w.UI_Head_Icon = Sprite(popup, "UI_Head_Icon", {-2.4f, 4.0f, 0}, "", {1.05f, 1.05f}, O + 2);
  w.UI_Txt_Name = Text(popup, "UI_Txt_Name", {-1.5f, 4.45f, 0}, 28, O + 3);
  w.UI_Txt_Level = Text(popup, "UI_Txt_Level", {-1.5f, 4.05f, 0}, 20, O + 3);
  w.UI_Txt_Damage = Text(popup, "UI_Txt_Damage", {-1.5f, 3.7f, 0}, 20, O + 3);
  w.UI_Txt_Dmg_Percent = Text(popup, "UI_Txt_Dmg_Percent", {1.0f, 3.7f, 0}, 20, O + 3);
  for (int i = 0; i < 5; ++i)
    w.UI_Star[static_cast<std::size_t>(i)] =
        Sprite(popup, "UI_Star" + std::to_string(i), {-1.3f + 0.45f * static_cast<float>(i), 3.2f, 0},
               "ui_icon_star_4", {0.4f, 0.4f}, O + 3);

  w.UI_Item_Icon = Sprite(popup, "UI_Item_Icon", {-2.5f, 2.35f, 0}, "", {0.7f, 0.7f}, O + 3);
  w.UI_Txt_Item_Name = Text(popup, "UI_Txt_Item_Name", {-2.0f, 2.55f, 0}, 20, O + 3);
  w.UI_Txt_Item_Amount = Text(popup, "UI_Txt_Item_Amount", {-2.0f, 2.2f, 0}, 18, O + 3);
  w.UI_Txt_Item_Dmg = Text(popup, "UI_Txt_Item_Dmg", {0.5f, 2.2f, 0}, 18, O + 3);

  for (std::size_t i = 0; i < 8; ++i) {
    const float y = 1.45f - 0.62f * static_cast<float>(i);
    engine::SpriteRenderer& icon = Sprite(popup, "UI_Skill_Icon" + std::to_string(i), {-2.75f, y, 0}, "",
                                          {0.5f, 0.5f}, O + 2);
    Sprite(icon.gameObject(), "Lock", {}, "ui_icon_skill_lock", {0.5f, 0.5f}, O + 3);
    w.UI_Skill_Icon[i] = icon;
    w.UI_Skill_Name[i] = Text(popup, "UI_Skill_Name" + std::to_string(i), {-2.35f, y + 0.13f, 0}, 18, O + 3);
    w.UI_Skill_Desc[i] = Text(popup, "UI_Skill_Desc" + std::to_string(i), {-2.35f, y - 0.15f, 0}, 14, O + 3);
  }

  GameObject& soul = Node(popup, "UI_Soul", {-0.8f, -4.2f, 0});
  w.UI_Soul = soul;
  Sprite(soul, "Frame", {}, "ui_soul_bar_frame", {3.2f, 0.4f}, O + 2);
  GameObject& barObj = Node(soul, "UI_Progress", {});
  auto& bar = barObj.AddComponent<engine::ClippedSprite>();
  bar.sprite = "ui_soul_bar";
  bar.size = {3.0f, 0.3f};
  bar.sortingOrder = O + 3;
  w.UI_Progress = bar;
  w.UI_Txt_Jewel = Text(soul, "UI_Txt_Jewel", {0, 0, 0}, 18, O + 4, Align::Center);

  GameObject& rankup = Node(popup, "UI_Rankup", {-0.8f, -4.2f, 0});
  w.UI_Rankup = rankup;
  Sprite(rankup, "Icon", {-1.0f, 0, 0}, "ui_icon_diamond", {0.4f, 0.4f}, O + 3);
  w.UI_Txt_PriceUpRank = Text(rankup, "UI_Txt_PriceUpRank", {0.2f, 0, 0}, 22, O + 3, Align::Center);
  rankup.SetActive(false);

  // Outside both groups: it buys the stars and the rank-up alike.
  GameObject& upgrade = ButtonNode(popup, "BtnUpgrade", {2.2f, -4.2f, 0}, "ui_btn_upgrade_star_normal",
                                   {1.6f, 0.7f}, O + 3, [self] { if (auto* s = self.get()) s->OnClickUpgrade(); });
  w.UI_Upgrade_Up = Look(upgrade);
  w.UI_Upgrade_Down = PressedLook(upgrade);

  w.UI_DialogConvert = BuildConvertDialog(scene, parent, notEnough);
  return root;
}

}  // namespace game
