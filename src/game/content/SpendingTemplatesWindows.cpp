// The hero skill window and the soul conversion dialog.
#include "game/content/ContentNodes.h"
#include "game/content/SpendingTemplates.h"
#include "game/features/WindowsUIConvert.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/render/ClippedSprite.h"

namespace game {

using namespace content;
using engine::Align;
using engine::GameObject;

namespace {

// A template of a single square sprite. The lambda copies the sprite pointer, not the characters,
// so the name must outlive the template; the callers here pass string literals.
engine::Template Flash(const char* name, const char* sprite, float size, int order) {
  return {name, [sprite, size, order](GameObject& obj) {
            obj.layer = engine::Layers::UI;
            Sprite(obj, sprite, {size, size}, order);
          }};
}

// A full-screen shade that takes the taps meant for what lies behind a window.
void Shade(GameObject& parent, int order) {
  // The Button is added without a click handler, so a tap on the shade does nothing, not even
  // close the window. The collider covers the same area as the sprite, and the order given here
  // must be the lowest of the window.
  engine::SpriteRenderer& dim = Sprite(Node(parent.scene(), "Shade", &parent, {}), "ui_dim", {7.2f, 12.8f}, order);
  dim.color = {0, 0, 0, 0.6f};
  engine::Collider2D::AddBox(dim.gameObject(), {7.2f, 12.8f});
  dim.gameObject().AddComponent<engine::Button>();
}

GameObject& BuildConvertDialog(engine::Scene& scene, GameObject* parent, GameObject* notEnough) {
  constexpr int O = SpendingTemplates::kDialogOrder;
  GameObject& root = scene.CreateObject("UI_DialogConvert", parent);
  root.layer = engine::Layers::UI;
  root.SetActive(false);  // made closed: no opening until it is offered
  // The component is added when the root is already inactive, and the rest of the dialog is built
  // below that inactive root. Switching the root off later would mean a dialog that starts out
  // open.
  auto& convert = root.AddComponent<WindowsUIConvert>();
  convert.UI_Dialog.Reset(notEnough);
  // The shade takes order 90, the background 91 and the contents 92, so the dialog covers the
  // skill window, whose highest order is 76.
  Shade(root, O);
  GameObject& content = Node(scene, "Content", &root, {});
  // Content holds everything but the shade, so moving or scaling it leaves the screen dimmed and
  // blocked as before.
  convert.Content = content;
  Sprite(Node(scene, "Background", &content, {}), "ui_window_bg", {5.6f, 3.6f}, O + 1);
  convert.UI_Icon = Sprite(Node(scene, "UI_Icon", &content, {-2.0f, 0.9f, 0}), "", {0.9f, 0.9f}, O + 2);
  convert.UI_Txt_Name = Text(Node(scene, "UI_Txt_Name", &content, {-1.3f, 1.0f, 0}), 26, O + 2, Align::Left);
  // The message has no text yet. Its box of 5.0 by 1.2 keeps it within the 5.6 wide background and
  // above the buttons at -1.2.
  engine::Label& mess = Text(Node(scene, "UI_Txt_Mess", &content, {0.0f, 0.0f, 0}), 22, O + 2, Align::Center);
  mess.box = {5.0f, 1.2f};
  convert.UI_Txt_Mess = mess;
  UpDownControl(scene, "BtnOK", &content, {-1.2f, -1.2f, 0}, "ui_btn_ok", {1.8f, 0.7f}, O + 2,
                On(convert, [](WindowsUIConvert& c) { c.OnClickOK(); }));
  UpDownControl(scene, "BtnClose", &content, {1.2f, -1.2f, 0}, "ui_btn_close", {1.8f, 0.7f}, O + 2,
                On(convert, [](WindowsUIConvert& c) { c.OnClickClose(); }));
  return root;
}

}  // namespace

GameObject& SpendingTemplates::BuildHeroSkillWindow(engine::Scene& scene, GameObject* parent, GameObject* notEnough) {
  constexpr int O = kWindowOrder;
  GameObject& root = scene.CreateObject("UI_HeroSkillPanel", parent);
  root.layer = engine::Layers::UI;
  root.SetActive(false);  // made closed: no opening until a row asks
  auto& w = root.AddComponent<WindowsHeroSkill>();
  // Both effects are drawn at O + 6, above the highest part of the window at O + 4. They are kept
  // as templates, to be instantiated when needed.
  w.HeroBuffLevel = Flash("HeroBuffLevel", "fx_level_up", 1.4f, O + 6);
  w.StarEffect = Flash("StarEffect", "fx_star", 0.6f, O + 6);
  Shade(root, O);

  // The popup carries the visible window and is a sibling of the shade, so an animation of the
  // popup does not touch the shade.
  GameObject& popup = Node(scene, "Popup", &root, {});
  w.Popup = popup;
  Sprite(Node(scene, "Background", &popup, {}), "ui_window_bg", {6.8f, 10.6f}, O + 1);
  UpDownControl(scene, "BtnClose", &popup, {3.0f, 4.95f, 0}, "ui_btn_close", {0.6f, 0.6f}, O + 3,
                On(w, [](WindowsHeroSkill& s) { s.onClickClose(); }));

  // Frame and head are siblings on the same spot. The frame is one order higher, so the 1.2 wide
  // frame stays over the edge of the 1.05 wide head.
  w.UI_Icon_Frame =
      Sprite(Node(scene, "UI_Icon_Frame", &popup, {-2.4f, 4.0f, 0}), "ui_icon_frame_white", {1.2f, 1.2f}, O + 3);
  w.UI_Head_Icon = Sprite(Node(scene, "UI_Head_Icon", &popup, {-2.4f, 4.0f, 0}), "", {1.05f, 1.05f}, O + 2);
  w.UI_Txt_Name = Text(Node(scene, "UI_Txt_Name", &popup, {-1.5f, 4.45f, 0}), 28, O + 3, Align::Left);
  w.UI_Txt_Level = Text(Node(scene, "UI_Txt_Level", &popup, {-1.5f, 4.05f, 0}), 20, O + 3, Align::Left);
  w.UI_Txt_Damage = Text(Node(scene, "UI_Txt_Damage", &popup, {-1.5f, 3.7f, 0}), 20, O + 3, Align::Left);
  w.UI_Txt_Dmg_Percent = Text(Node(scene, "UI_Txt_Dmg_Percent", &popup, {1.0f, 3.7f, 0}), 20, O + 3, Align::Left);
  // Five stars 0.45 apart, from x = -1.3 to -1.3 + 0.45 * 4 = 0.5.
  for (int i = 0; i < 5; ++i)
    w.UI_Star[static_cast<std::size_t>(i)] =
        Sprite(Node(scene, "UI_Star" + std::to_string(i), &popup, {-1.3f + 0.45f * static_cast<float>(i), 3.2f, 0}),
               "ui_icon_star_4", {0.4f, 0.4f}, O + 3);

  w.UI_Item_Icon = Sprite(Node(scene, "UI_Item_Icon", &popup, {-2.5f, 2.35f, 0}), "", {0.7f, 0.7f}, O + 3);
  w.UI_Txt_Item_Name = Text(Node(scene, "UI_Txt_Item_Name", &popup, {-2.0f, 2.55f, 0}), 20, O + 3, Align::Left);
  w.UI_Txt_Item_Amount = Text(Node(scene, "UI_Txt_Item_Amount", &popup, {-2.0f, 2.2f, 0}), 18, O + 3, Align::Left);
  w.UI_Txt_Item_Dmg = Text(Node(scene, "UI_Txt_Item_Dmg", &popup, {0.5f, 2.2f, 0}), 18, O + 3, Align::Left);

  // Eight skill lines going down by 0.62: the first is at y = 1.45, the last at 1.45 - 0.62 * 7 =
  // -2.89, which leaves room for the group at -4.2. A ninth line would need a tighter step as well
  // as larger arrays in the component.
  for (std::size_t i = 0; i < 8; ++i) {
    const float y = 1.45f - 0.62f * static_cast<float>(i);
    engine::SpriteRenderer& icon =
        Sprite(Node(scene, "UI_Skill_Icon" + std::to_string(i), &popup, {-2.75f, y, 0}), "", {0.5f, 0.5f}, O + 2);
    // The lock is a child of the icon and one order above it, so it covers the icon and follows
    // it. Name and description sit slightly above and below the line's centre.
    Sprite(Node(scene, "Lock", &icon.gameObject(), {}), "ui_icon_skill_lock", {0.5f, 0.5f}, O + 3);
    w.UI_Skill_Icon[i] = icon;
    w.UI_Skill_Name[i] =
        Text(Node(scene, "UI_Skill_Name" + std::to_string(i), &popup, {-2.35f, y + 0.13f, 0}), 18, O + 3, Align::Left);
    w.UI_Skill_Desc[i] =
        Text(Node(scene, "UI_Skill_Desc" + std::to_string(i), &popup, {-2.35f, y - 0.15f, 0}), 14, O + 3, Align::Left);
  }

  // The soul bar and the rank-up price share one place in the popup, so just one of the two groups
  // should be active at a time; the window starts with the soul bar.
  GameObject& soul = Node(scene, "UI_Soul", &popup, {-0.8f, -4.2f, 0});
  w.UI_Soul = soul;
  Sprite(Node(scene, "Frame", &soul, {}), "ui_soul_bar_frame", {3.2f, 0.4f}, O + 2);
  GameObject& barObj = Node(scene, "UI_Progress", &soul, {});
  // The bar is 3.0 by 0.3 in a frame of 3.2 by 0.4, which leaves a rim of 0.1 at the ends and 0.05
  // above and below. The frame is drawn under it and the count over it.
  auto& bar = barObj.AddComponent<engine::ClippedSprite>();
  bar.sprite = "ui_soul_bar";
  bar.size = {3.0f, 0.3f};
  bar.sortingOrder = O + 3;
  w.UI_Progress = bar;
  w.UI_Txt_Jewel = Text(Node(scene, "UI_Txt_Jewel", &soul, {0, 0, 0}), 18, O + 4, Align::Center);

  GameObject& rankup = Node(scene, "UI_Rankup", &popup, {-0.8f, -4.2f, 0});
  w.UI_Rankup = rankup;
  Sprite(Node(scene, "Icon", &rankup, {-1.0f, 0, 0}), "ui_icon_diamond", {0.4f, 0.4f}, O + 3);
  w.UI_Txt_PriceUpRank = Text(Node(scene, "UI_Txt_PriceUpRank", &rankup, {0.2f, 0, 0}), 22, O + 3, Align::Center);
  rankup.SetActive(false);

  // Outside both groups: it buys the stars and the rank-up alike.
  GameObject& upgrade = UpDownControl(scene, "BtnUpgrade", &popup, {2.2f, -4.2f, 0}, "ui_btn_upgrade_star_normal",
                                      {1.6f, 0.7f}, O + 3, On(w, [](WindowsHeroSkill& s) { s.OnClickUpgrade(); }));
  // Both looks are kept, because one button serves two purchases and its art has to change in the
  // released and the pressed state alike.
  w.UI_Upgrade_Up = Look(upgrade);
  w.UI_Upgrade_Down = PressedLook(upgrade);

  // The dialog is created under the window's parent, not under the window itself. Closing the
  // window therefore does not hide the dialog, and the dialog can be active while the window is
  // not.
  w.UI_DialogConvert = BuildConvertDialog(scene, parent, notEnough);
  return root;
}

}  // namespace game
