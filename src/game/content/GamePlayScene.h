#pragma once
// The battle scene as an editor would have laid it out, for a portrait 720 x 1280 screen.
// Both cameras sit at the origin with the same view (100 pixels per world unit), so a pixel
// names the same point on the battlefield and on the interface; the main camera draws the
// battlefield layers, the interface camera the UI and Tutorial layers and presses buttons.
// Objects found by name: "Main Camera", "UI Camera", "GameController", "TransformEnemy",
// "Player", "Background", "EnemyHealth", "HealthBar", "TxtHealth", "TxtJewel", "TxtGold",
// "TxtDiamond", "TransJewel", "TransGold", "TransDiamond", "UI_Scene", "TxtStage", "TxtWave",
// "UI_Boss", "FightBoss", "LeaveBoss", "LeaveScp", "UI_Time", "UI_Time_Progress",
// "UI_FreezeTime", "BossPanel" with "UIBoss0".."UIBoss2", "Dialog_Quit".
// Sprites (invented where the game's design names none): "ui_hp_bar", "ui_hp_frame",
// "ui_time_bar", "ui_boss_panel", "ui_btn_fight", "ui_btn_leave", "ui_btn_freeze",
// "ui_icon_diamond", "ui_icon_gold", "ui_icon_crystal", "ui_boss_entry", "ui_dialog_quit";
// backgrounds by their ten names ("scene_bingxue" ...). Fonts: "font_normal", "font_freeze".
namespace engine {
class Scene;
}

namespace game {

// Builds the battle into the scene (the pick-up templates included) and returns nothing: the
// controller is found with FindObjectOfType<GameController>() or by the tag "_GameController".
void BuildGamePlayScene(engine::Scene& scene);
// Registers the builder as the scene "GamePlay".
void RegisterGamePlayScene(engine::Scene& scene);

}  // namespace game
