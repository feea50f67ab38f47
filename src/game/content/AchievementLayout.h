#pragma once
// The achievements window and the red-dot badges as an editor would have laid them out.
// Window "UI_Achivement" (inactive): a shade, "Content" with a title, "BtnClose" and nine rows
// "Row0".."Row8", each with "TxtDesc", "TxtMission" and the reward button "BtnReward" (a
// diamond icon and "10" on it). Badges: "NotifiAchieve" on "BtnAchivement", "NotifiSlider" on
// "BtnSlider", "NotifiPlayer" on "Tab0", "NotifiHero" on "Tab1"; the component
// "Notification" on the HUD's root.
// Sprites: "ui_window_bg", "ui_dim", "ui_row_bg", "ui_btn_close", "ui_btn_green_normal",
// "ui_btn_disabled", "ui_icon_diamond", "ui_badge".
namespace engine {
class Scene;
}

namespace game {

class GameController;
class Notification;
class UIController;
class WindowsAchivement;

struct AchievementLayout {
  static constexpr float kRowTop = 3.7f, kRowStep = 0.95f;

  // The window, closed, handed to the HUD's achievements button; and the badges.
  static WindowsAchivement& BuildWindow(engine::Scene& scene, UIController& hud, GameController& gc);
  static Notification& BuildBadges(engine::Scene& scene, UIController& hud);
  // Gives the badges the row badges of the character's and the heroes' tabs, once they exist.
  static void ConnectRowBadges(engine::Scene& scene);
};

}  // namespace game
