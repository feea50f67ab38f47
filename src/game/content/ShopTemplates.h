#pragma once
// The shops as an editor would have laid them out, on the UI layer:
//   shop tab      the bank: the gold exchange with its "Get … Gold" label, the crystal
//                 exchange, and the six diamond packs ("BtnChange1", "BtnChange2",
//                 "BtnPack1".."BtnPack6")
//   VIP window    "UI_VIP": three titles, three award rows of three rewards each, "BtnUpgrade"
//   gold window   "UI_BuyGold": what the gold exchange pays, "BtnShop" to the bank
//   box window    "UI_EggBeater": "Btn30" (small box) and "Btn500" (big box)
//   prize windows the templates "WindowsUI30" and "WindowsUI50" (cards "UI_Item" with
//                 "item", "txt" and "txtName"), spawned by the box window; "BtnOK" pays
// Every window has "Content" and, but the prize windows, "BtnClose".
// Sprites (invented): "shop_window_vip", "shop_window_box", "shop_window_prize",
// "shop_window_cards", "shop_row_vip", "shop_card", "shop_pack_1".."shop_pack_6",
// "shop_box_small", "shop_box_big", "shop_vip_title_1".."shop_vip_title_3",
// "ui_btn_vip_upgrade" (its spent look "ui_tavern_btn_free_3"), "ui_btn_exchange"; the prize
// looks by their game names.
#include "platform/scene/Template.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class GameController;
class UIController;

struct ShopTemplates {
  static constexpr int kWindowOrder = 70;  // the HUD's windows, under the dialogs
  static constexpr int kPrizeOrder = 80;   // prize windows, over the box window

  // The bank on the shop tab and the VIP, gold and box windows, wired to the HUD.
  static void Build(engine::Scene& scene, UIController& hud, GameController& gc);
  static void BuildBank(engine::Scene& scene, engine::GameObject& tab, GameController& gc);
  static engine::GameObject& BuildVipWindow(engine::Scene& scene, GameController& gc);
  static engine::GameObject& BuildBuyGoldWindow(engine::Scene& scene, UIController& hud);
  // notEnough: the dialog shown when diamonds are short (may be null).
  static engine::GameObject& BuildBoxWindow(engine::Scene& scene, engine::GameObject* notEnough);

  static engine::Template PrizeWindow();  // one prize (the small box)
  static engine::Template CardsWindow();  // ten prizes (the big box)
  static engine::Template Card();
};

}  // namespace game
