#pragma once
// The spending screens as an editor would have made them: the 30 hero rows, the character's
// level row and six skill rows, the hero skill window and the soul conversion dialog. Every
// object sits on the UI layer; every button is a Button with a box collider.
// Sprites (invented where the game's design names none): "ui_row_bg", "ui_btn_info",
// "ui_icon_notification", "ui_icon_skill_lock", "ui_icon_gold", "ui_icon_diamond",
// "ui_icon_star_1".."ui_icon_star_4", "ui_window_bg", "ui_btn_close", "ui_btn_ok", "ui_dim",
// "ui_soul_bar", "ui_soul_bar_frame", "fx_level_up", "fx_star"; hero art by the names the hero
// tables give. Skill names of the character's rows: "Heavenly Strike", "Shadow Clone",
// "Critical Strike", "War Cry", "Berserker Rage", "Hand of Midas".
#include <glm/glm.hpp>

#include "platform/scene/Template.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class Player;

struct SpendingTemplates {
  static constexpr float kRowHeight = 1.35f;  // world units between rows
  static constexpr int kOrder = 50;           // drawing order of the panel rows
  static constexpr int kWindowOrder = 70;     // the skill window, above the rows
  static constexpr int kDialogOrder = 90;     // the conversion dialog, above the window

  // A skill icon: sprite; first child the lock overlay, whose first child is its label.
  static engine::Template SkillIcon();
  static engine::Template HeroRow(int heroID);
  static engine::Template PlayerRow();
  static engine::Template SkinRow(int index);

  // The hero skill window with the conversion dialog it opens, both inactive. notEnough is the
  // dialog shown when diamonds run short (may be null). Returns the window.
  static engine::GameObject& BuildHeroSkillWindow(engine::Scene& scene, engine::GameObject* parent,
                                                  engine::GameObject* notEnough);
  // 30 hero rows stacked downwards from the parent's origin, wired to the window.
  static void BuildHeroRows(engine::Scene& scene, engine::GameObject& parent, engine::GameObject* skillWindow);
  // The level row and the six skill rows below it.
  static void BuildPlayerRows(engine::Scene& scene, engine::GameObject& parent, Player* player);
};

}  // namespace game
