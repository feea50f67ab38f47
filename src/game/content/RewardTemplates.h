#pragma once
// The timed rewards of the HUD as an editor would have laid them out:
//   third tab of the panel   the gift panel: a normal and a special hero gift, each with its
//                            countdown, open button and badge
//   pop-up windows           the weekly calendar (from the calendar button), the robot window
//                            (from the robot button), the offline window
//   left column              the offline reward button, under the window buttons
// Objects found by name: "UIDailyGift", "GiftPanel" with "GiftNormal" and "GiftSpecial" (each
// with "Txt_Time", "BtnOpen" and its badge "Notifi"); "UI_Everday" with "Content", "Day0".."Day6",
// "GiftLight", "txt", "BtnAccept", "BtnClose"; "UI_Robot" with "Content", "Robot1".."Robot3"
// (each with "Time" and "BtnOpen" and its "Caption"), "Light", "BtnClose"; "OfflineGold" with
// "BtnRevice"; "WindowsOffline" with "Content", "txtGold", "BtnTake", "BtnDouble", "BtnTen",
// "BtnClose".
// Sprites (invented where the game's design names none): "ui_gift_card", "ui_gift_normal",
// "ui_gift_special", "ui_calendar_day", "ui_gift_light", "ui_icon_soul", "ui_robot_slot",
// "ui_robot_1".."ui_robot_3", "ui_robot_light", "ui_btn_offline"; the button looks by their
// game names ("ui_tavern_btn_free_1".."3", "ui_btn_upgrade_star_*", "ui_btn_buy_*").
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GameController;
class UIController;

struct RewardTemplates {
  static constexpr int kWindowOrder = 70;  // the pop-ups, under the dialogs
  static constexpr int kPanelOrder = 50;   // the gift cards, as the rows of the other tabs

  // Builds them into a scene whose HUD is built, and hooks them to the HUD's buttons.
  static void Build(engine::Scene& scene, UIController& hud, GameController& gc);

  static void BuildGiftPanel(engine::Scene& scene, UIController& hud);
  static void BuildCalendar(engine::Scene& scene, UIController& hud, GameController& gc);
  static void BuildRobot(engine::Scene& scene, UIController& hud);
  static void BuildOffline(engine::Scene& scene, GameController& gc);

  // An inactive pop-up: a shade over the screen that takes the taps beside it, and its body
  // "Content" with a background; `content` is set to the body.
  static engine::GameObject& Window(engine::Scene& scene, const char* name, glm::vec2 size,
                                    engine::GameObject*& content);
};

}  // namespace game
