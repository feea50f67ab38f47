#pragma once
// The HUD of the battle scene as an editor would have laid it out on the portrait 720 x 1280
// screen, on the UI layer (drawn and pressed through the interface camera):
//   top left      options gear with sound, rate and the maker's page under it
//   left column   achievements, calendar (with its badge), reward box, robot (with its time),
//                 VIP, bonus video, gold window
//   right         the unlock-track display: next hero's head and the bosses still to kill
//   bottom        tap damage and DPS, the six skill buttons (lock, countdown overlay)
//   right edge    the sliding panel: five tabs (character, heroes, a third tab, special fights,
//                 shop) and the handle
//   centre        the dialogs: message, freeze offer, not-enough, early skill end, quit
// The first two tabs hold their rows in a "List" that is dragged up and down (a ScrollView on
// the tab content); the special fights ("BossPanel") sit on the fourth tab.
// Objects found by name: "UIController", "UI_TapDamage", "UI_DPS", "Slider", "BtnSlider",
// "Tab0".."Tab4", "TabContent0".."TabContent4", "Skill0".."Skill5" with "Lock" and "Load"
// (its child "Text"), "BtnAchivement", "BtnEverday", "BtnEggBeater", "BtnRobot", "BtnVIP",
// "BtnWindowsAds", "BtnBuyGold", "BtnBar", "UI_AutoTime", "Notifi_DailyGift", "UnlockDisplay"
// with "UI_IconHero" and "UI_TextNotice", "UI_Remaining", "Options" with "BtnSetting",
// "BtnAudio", "BtnRate", "BtnSocial", "UI_Message", "UI_FreezeTimeDialog", "UI_DialogNotEnough",
// "UI_NotEnough", "Dialog_Quit"; every dialog has "Content" with "BtnOK"/"BtnYes", "BtnClose".
// Sprites (invented where the game's design names none): "ui_panel_bg", "ui_btn_slider",
// "ui_skill_1".."ui_skill_6", "ui_skill_lock", "ui_skill_load", "ui_btn_achievement",
// "ui_btn_calendar", "ui_btn_box", "ui_btn_robot", "ui_btn_vip", "ui_btn_video",
// "ui_btn_buy_gold", "ui_btn_plus", "ui_badge", "ui_unlock_frame", "ui_btn_setting",
// "ui_btn_rate", "ui_btn_social", "ui_window_bg", "ui_dim", "ui_btn_ok", "ui_btn_close",
// "ui_btn_yes", "ui_btn_no", "ui_dialog_quit", "banner_boss", "banner_new_scene_left",
// "banner_new_scene_right"; the tab and sound sprites by their game names.
#include "platform/scene/Template.h"

namespace engine {
class Scene;
class GameObject;
}  // namespace engine

namespace game {

class GameController;
class UIController;

struct HudLayout {
  static constexpr int kOrder = 30;        // HUD buttons and labels
  static constexpr int kPanelOrder = 45;   // the sliding panel, above the HUD
  static constexpr int kDialogOrder = 90;  // dialogs, above every window
  // The scrolled lists of the first two tabs, in a tab content's units (world units; the
  // content's origin is 1.2 above the screen's centre while the panel is open): a window from
  // just under the tab buttons to the screen's foot, over the part of the panel on screen.
  static constexpr float kListTop = 0.7f, kListBottom = -7.5f;
  static constexpr float kListLeft = -3.6f, kListRight = 3.3f;
  static constexpr float kListX = -0.15f;  // the rows' centre, in the middle of that part
  static constexpr float kRowGap = 0.05f;   // half the space between two rows' backgrounds
  static constexpr float kBossPanelY = -1.3f;  // the special fights under "Remaining"

  // Builds the HUD into a scene whose battle is built, and connects the battle's seams to it.
  static UIController& Build(engine::Scene& scene, GameController& gc);
  // The character's rows on the first tab and the hero list on the second (they set the
  // character's damage from its level when they start).
  static void BuildSpendingTabs(engine::Scene& scene);
  // The sound controller, unless one lives already.
  static void EnsureAudio(engine::Scene& scene);

  static engine::Template BossBanner();
  static engine::Template UnlockBanner();

  // Parts of Build.
  static void BuildPanel(engine::Scene& scene, UIController& hud, GameController& gc);
  static void BuildSkills(engine::Scene& scene, UIController& hud);
  static void BuildDialogs(engine::Scene& scene, UIController& hud, GameController& gc);
  static void BuildOptions(engine::Scene& scene);
  // A scroll view on a tab content over `rows` rows; returns the object the rows go into.
  static engine::GameObject& BuildList(engine::Scene& scene, engine::GameObject& tab, int rows);
};

// The start-up screen "Loading" that leads to the battle "GamePlay".
void RegisterLoadingScene(engine::Scene& scene);

}  // namespace game
