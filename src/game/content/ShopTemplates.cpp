/*
 * Lays out the shop tab, the VIP, gold and box windows and the two prize windows in code, and ties
 * their buttons to methods of the component that runs each screen. Build is the entry: it fills
 * the shop tab in place, then makes three closed windows and stores them in the HUD. The prize
 * windows are handed to the box window as templates, whose lambdas lay out a new root whenever one
 * is instantiated. The windows share one skeleton, a shade at the base order and a body sprite one
 * above it, so their contents start two orders up.
 */
#include "game/content/ShopTemplates.h"

#include <string>

#include "game/battle/GameController.h"
#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "game/features/UIBank.h"
#include "game/features/UI_BuyGold.h"
#include "game/features/WindowsBank.h"
#include "game/features/WindowsEggBeater.h"
#include "game/features/WindowsUI30.h"
#include "game/features/WindowsUI50.h"
#include "game/features/WindowsVIP.h"
#include "game/screens/UIController.h"

namespace game {

using namespace content;
using engine::Align;
using engine::GameObject;

namespace {

// Base order of the HUD windows: the shade takes 70 and the body sprite 71, so parts placed on a
// window use W + 2 and W + 3. Anything at W + 1 or lower would compete with the body or vanish
// behind it.
constexpr int W = ShopTemplates::kWindowOrder;
constexpr int T = HudLayout::kPanelOrder + 2;  // over the panel's body
constexpr float kTabX = HudLayout::kListX;

// Puts a sprite tag after the number, with the sprite index read from GameVariables at each call.
// For n = 50 and an index of 7 the text is "50 <sprite=7>", which needs a label that reads rich
// text.
std::string Diamonds(int n) { return std::to_string(n) + " <sprite=" + std::to_string(GameVariables::Sticker[30]) + ">"; }

// Under a window's root: a shade that dims the screen and takes the presses beside the body,
// and the body "Content" that the zoom scales.
GameObject& Body(GameObject& root, const char* background, glm::vec2 size, int order) {
  // The shade and the body are siblings, so scaling "Content" leaves the shade and its collider at
  // full size. The collider has the same 7.2 by 12.8 extent as the shade sprite, and the shade is
  // drawn first, at the lowest order of the window.
  engine::Scene& scene = root.scene();
  GameObject& dim = Node(scene, "Shade", &root, {});
  Sprite(dim, "ui_dim", {7.2f, 12.8f}, order).color = {0, 0, 0, 0.6f};
  engine::Collider2D::AddBox(dim, {7.2f, 12.8f});
  GameObject& content = Node(scene, "Content", &root, {});
  Sprite(content, background, size, order + 1);
  return content;
}

// A prize window's root on the UI layer with its body and its window component.
template <class W>
W& Prize(GameObject& root, W& window, const char* background, glm::vec2 size, GameObject*& content) {
  // The template parameter W hides the file's constant W inside this function, which is why the
  // order is written out as kPrizeOrder. The caller adds the component in the argument list, so it
  // is already on the root when the body is made; the body comes back through the content
  // parameter.
  root.layer = engine::Layers::UI;
  content = &Body(root, background, size, ShopTemplates::kPrizeOrder);
  window.Content = *content;
  return window;
}

// A HUD window, made closed.
GameObject& Window(engine::Scene& scene, const char* name, const char* background, glm::vec2 size, int order,
                   GameObject*& content) {
  // The root has no parent and is switched off before it is returned, so the callers add their
  // component to an inactive object. They get the body through the content parameter and hang
  // their parts on it, not on the root.
  GameObject& root = Node(scene, name, nullptr, {});
  content = &Body(root, background, size, order);
  root.SetActive(false);
  return root;
}

// A button with a label on it.
GameObject& Labelled(engine::Scene& scene, const char* name, GameObject* parent, glm::vec3 at, const char* sprite,
                     glm::vec2 size, int order, const std::string& text, std::function<void()> onClick) {
  // The label is a child named "Text", one order above the button's sprite. ExchangeRow looks it
  // up by that name, so renaming it here would leave that lookup with a null pointer.
  GameObject& b = Control(scene, name, parent, at, sprite, size, order, std::move(onClick));
  Text(Node(scene, "Text", &b, {}), 22, order + 1, Align::Center, text);
  return b;
}

// Builds one exchange row: k == 1 is the gold exchange and any other k the crystal one. The same
// test picks the icon, the label, the click handler and the price field, so these must change
// together.
void ExchangeRow(engine::Scene& scene, GameObject& tab, WindowsBank& bank, int k, float y) {
  GameObject& row = Node(scene, "Change" + std::to_string(k), &tab, {kTabX, y, 0.0f});
  Sprite(row, "ui_row_bg", {6.6f, 1.25f}, T);
  Sprite(Node(scene, "Icon", &row, {-2.8f, 0.0f, 0.0f}), k == 1 ? "ui_icon_gold" : "ui_icon_crystal", {0.8f, 0.8f},
         T + 1);
  GameObject& get = Node(scene, "TxtGet", &row, {-2.2f, 0.0f, 0.0f});
  // The crystal row pays a fixed 30, so its text is final. The gold row starts blank, and its
  // label is handed to a UIBank component on the same object, which holds the pointer.
  engine::Label& label = Text(get, 24, T + 1, Align::Left, k == 1 ? "" : "Get <#ffff00ff>30</color> Crystal");
  if (k == 1) get.AddComponent<UIBank>().txtGoldChange = &label;
  // Both exchanges show the same price, kExchangePrice. The lambda copies k, since it runs long
  // after this call has returned.
  GameObject& button =
      Labelled(scene, k == 1 ? "BtnChange1" : "BtnChange2", &row, {2.1f, 0.0f, 0.0f}, "ui_btn_exchange", {1.9f, 0.8f},
               T + 1, Diamonds(WindowsBank::kExchangePrice),
               On(bank, [k](WindowsBank& b) { k == 1 ? b.OnClickChange1() : b.OnClickChange2(); }));
  (k == 1 ? bank.PriceChange1 : bank.PriceChange2) = button.FindChild("Text")->GetComponent<engine::Label>();
}

}  // namespace

void ShopTemplates::Build(engine::Scene& scene, UIController& hud, GameController& gc) {
  // The shop is the fifth tab, index 4. A HUD with fewer tabs, or with an empty slot there, just
  // gets no bank; the three windows below are built either way.
  if (hud.TabContents.size() > 4)
    if (GameObject* shop = hud.TabContents[4].get()) BuildBank(scene, *shop, gc);
  hud.UI_VIP = BuildVipWindow(scene, gc);
  hud.UI_BuyGold = BuildBuyGoldWindow(scene, hud);
  GameObject* notEnough = nullptr;
  // There is no break, so the last object with this name wins. The dialog must already be in the
  // scene when Build runs, as the lookup happens once; without it the pointer stays null and the
  // box window is built with no dialog.
  for (GameObject* o : scene.AllObjects())
    if (o->name == "UI_DialogNotEnough") notEnough = o;
  hud.UI_EggBeater = BuildBoxWindow(scene, notEnough);
}

void ShopTemplates::BuildBank(engine::Scene& scene, GameObject& tab, GameController& gc) {
  auto& bank = tab.AddComponent<WindowsBank>();
  bank._gamecontroller = gc;
  ExchangeRow(scene, tab, bank, 1, -1.0f);
  ExchangeRow(scene, tab, bank, 2, -2.4f);
  Text(Node(scene, "TxtPacks", &tab, {kTabX, -3.45f, 0.0f}), 24, T, Align::Center, "Diamond Packs");
  // k counts from 1 to match the button names, the sprite names and the argument of OnClickPack,
  // while the pack table counts from 0, hence k - 1 in the lookup.
  for (int k = 1; k <= static_cast<int>(WindowsBank::kPacks.size()); ++k) {
    const auto& pack = WindowsBank::kPacks[static_cast<size_t>(k - 1)];
    // Three columns 2.2 apart, centred on kTabX. For k = 5, (5 - 1) % 3 - 1 is 0, so the pack
    // stands in the middle column, and k > 3 puts it in the lower row at -6.3. The grid holds six:
    // k = 7 would land on the place of k = 4.
    const float x = kTabX + 2.2f * static_cast<float>((k - 1) % 3 - 1);
    const float y = k <= 3 ? -4.5f : -6.3f;
    GameObject& button = Control(scene, "BtnPack" + std::to_string(k), &tab, {x, y, 0.0f},
                                 "shop_pack_" + std::to_string(k), {2.0f, 1.3f}, T,
                                 On(bank, [k](WindowsBank& b) { b.OnClickPack(k); }));
    // The button is 1.3 high, so its lower edge is at -0.65 and this caption hangs just below it.
    Text(Node(scene, "Text", &button, {0.0f, -0.85f, 0.0f}), 22, T + 1, Align::Center,
         Diamonds(pack.total / pack.number * pack.number));
  }
}

GameObject& ShopTemplates::BuildVipWindow(engine::Scene& scene, GameController& gc) {
  GameObject* content = nullptr;
  GameObject& root = Window(scene, "UI_VIP", "shop_window_vip", {6.6f, 9.6f}, W, content);
  auto& vip = root.AddComponent<WindowsVIP>();
  vip.Content = *content;
  vip._gamecontroller = gc;
  Control(scene, "BtnClose", content, {2.9f, 4.4f, 0.0f}, "ui_btn_close", {0.6f, 0.6f}, W + 3,
          On(vip, [](WindowsVIP& v) { v.OnClickClose(); }));
  // The titles are stacked on one spot, so no more than one may be active at a time. Tiers count
  // from 0 in the code and from 1 in sprite names and texts: t = 0 shows "VIP 1".
  for (int t = 0; t < WindowsVIP::kTiers; ++t) {
    GameObject& title = Node(scene, "TitleVip" + std::to_string(t), content, {0.0f, 3.7f, 0.0f});
    Sprite(title, "shop_vip_title_" + std::to_string(t + 1), {3.6f, 1.0f}, W + 2);
    Text(Node(scene, "Text", &title, {}), 34, W + 3, Align::Center, "VIP " + std::to_string(t + 1));
    title.SetActive(t == 0);  // as laid out: the first tier to reach
    vip.TitleVip[static_cast<size_t>(t)] = title;
  }
  // What each tier gives for good, then its welcome reward.
  const char* benefits[] = {"Offline gold +20%, +1 special fight a day\nGold +5%, angel and bosses -5%",
                            "Offline gold +50%, +1 special fight a day\nGold +10%, angel and bosses -10%",
                            "Offline gold +100%, +1 special fight a day\nGold +20%, angel and bosses -20%"};
  // One row per tier, 2.05 apart: y is 2.0, -0.05 and -2.1 for tiers 0, 1 and 2. The benefits
  // array and kSteps are both read by tier, so raising kTiers needs a new entry in each, and room
  // below the last row.
  for (int t = 0; t < WindowsVIP::kTiers; ++t) {
    const auto& step = WindowsVIP::kSteps[static_cast<size_t>(t)];
    GameObject& row = Node(scene, "TitleAward" + std::to_string(t), content,
                           {0.0f, 2.0f - 2.05f * static_cast<float>(t), 0.0f});
    Sprite(row, "shop_row_vip", {6.2f, 1.9f}, W + 2);
    Text(Node(scene, "Caption", &row, {-2.9f, 0.55f, 0.0f}), 22, W + 3, Align::Left,
         "<#ffff00ff>VIP " + std::to_string(t + 1) + "</color>");
    engine::Label& text = Text(Node(scene, "Benefits", &row, {0.0f, 0.1f, 0.0f}), 16, W + 3, Align::Center, benefits[t]);
    // The benefit text has two lines; the box bounds it to 6.0 by 0.7, within the row sprite of
    // 6.2 by 1.9.
    text.box = {6.0f, 0.7f};
    WindowsVIP::ItemAward award;
    // The order here, diamonds, gold, crystals, is also the order in which the items enter
    // award.Item, so an index into that list depends on it.
    const struct {
      const char* icon;
      std::string amount;
    } items[] = {{"ui_icon_diamond", std::to_string(step.jewel)},
                 {"ui_icon_gold", UltilG::DoubleConvert(step.gold, 2)},
                 {"ui_icon_crystal", std::to_string(step.crystal)}};
    // The three items stand at x = -1.8, 0 and 1.8, each with its icon to the left and the amount
    // starting just right of it. Icon and amount are children of the item, so switching the item
    // on or off takes both along.
    for (int i = 0; i < 3; ++i) {
      GameObject& item = Node(scene, "Item" + std::to_string(i), &row, {-1.8f + 1.8f * static_cast<float>(i), -0.55f, 0.0f});
      Sprite(Node(scene, "Icon", &item, {-0.35f, 0.0f, 0.0f}), items[i].icon, {0.45f, 0.45f}, W + 3);
      Text(Node(scene, "Amount", &item, {-0.05f, 0.0f, 0.0f}), 20, W + 3, Align::Left, items[i].amount);
      item.SetActive(false);  // shown once the tier is reached
      award.Item.emplace_back(item);
    }
    // Rows are appended in tier order, so the position in TitleAward equals the tier index, as it
    // does in TitleVip.
    vip.TitleAward.push_back(std::move(award));
  }
  GameObject& up = UpDownControl(scene, "BtnUpgrade", content, {0.0f, -4.2f, 0.0f}, "ui_btn_vip_upgrade",
                                 {2.4f, 0.9f}, W + 3, On(vip, [](WindowsVIP& v) { v.OnUpgrade(); }));
  // The component keeps both looks of the button, the released and the pressed one, so a change of
  // art has to reach the two of them.
  vip.UI_BtnUp = Look(up);
  vip.UI_BtnDown = PressedLook(up);
  return root;
}

GameObject& ShopTemplates::BuildBuyGoldWindow(engine::Scene& scene, UIController& hud) {
  GameObject* content = nullptr;
  GameObject& root = Window(scene, "UI_BuyGold", "ui_window_bg", {5.6f, 3.6f}, W, content);
  auto& window = root.AddComponent<UI_BuyGold>();
  window.Content = *content;
  window._uiController = hud;
  Sprite(Node(scene, "Icon", content, {0.0f, 1.05f, 0.0f}), "ui_icon_gold", {0.9f, 0.9f}, W + 2);
  // Made without text: the offer is written through txtGold, and the box of 5.0 by 1.0 keeps it
  // inside the 5.6 wide window.
  engine::Label& text = Text(Node(scene, "TxtGoldOffer", content, {0.0f, 0.05f, 0.0f}), 24, W + 2, Align::Center);
  text.box = {5.0f, 1.0f};
  window.txtGold = &text;
  Labelled(scene, "BtnShop", content, {-1.2f, -1.1f, 0.0f}, "ui_btn_exchange", {1.8f, 0.7f}, W + 2, "Shop",
           On(window, [](UI_BuyGold& w) { w.OnClickShop(); }));
  // Here the close button is a wide one beside "BtnShop", at the same height and size, instead of
  // a small one in the corner.
  Control(scene, "BtnClose", content, {1.2f, -1.1f, 0.0f}, "ui_btn_close", {1.8f, 0.7f}, W + 2,
          On(window, [](UI_BuyGold& w) { w.OnClickClose(); }));
  return root;
}

GameObject& ShopTemplates::BuildBoxWindow(engine::Scene& scene, GameObject* notEnough) {
  GameObject* content = nullptr;
  GameObject& root = Window(scene, "UI_EggBeater", "shop_window_box", {6.2f, 4.6f}, W, content);
  auto& box = root.AddComponent<WindowsEggBeater>();
  box.Content = *content;
  // notEnough may be null, in which case the reference is left empty.
  box.UI_Dialog.Reset(notEnough);
  // These are templates, not objects: nothing of the prize windows is in the scene until one is
  // instantiated.
  box.UI30 = PrizeWindow();
  box.UI50 = CardsWindow();
  Control(scene, "BtnClose", content, {2.75f, 1.95f, 0.0f}, "ui_btn_close", {0.6f, 0.6f}, W + 3,
          On(box, [](WindowsEggBeater& b) { b.OnClickClose(); }));
  const struct {
    const char* name;
    const char* sprite;
    int price;
    const char* caption;
    float x;
  } boxes[] = {{"Btn30", "shop_box_small", WindowsEggBeater::kSmallPrice, "1 prize", -1.45f},
               {"Btn500", "shop_box_big", WindowsEggBeater::kBigPrice, "10 prizes", 1.45f}};
  for (const auto& b : boxes) {
    // The price decides which handler a button gets, so the two prices must differ; if they were
    // equal, both buttons would call OnClick30. The flag is captured by value because the table is
    // local to this function.
    const bool small = b.price == WindowsEggBeater::kSmallPrice;
    GameObject& button = Control(scene, b.name, content, {b.x, 0.35f, 0.0f}, b.sprite, {2.3f, 2.3f}, W + 2,
                                 On(box, [small](WindowsEggBeater& w) { small ? w.OnClick30() : w.OnClick500(); }));
    Text(Node(scene, "Caption", &button, {0.0f, 1.4f, 0.0f}), 22, W + 3, Align::Center, b.caption);
    Text(Node(scene, "Price", &button, {0.0f, -1.5f, 0.0f}), 24, W + 3, Align::Center, Diamonds(b.price));
  }
  return root;
}

engine::Template ShopTemplates::PrizeWindow() {
  return {"WindowsUI30", [](GameObject& root) {
            engine::Scene& scene = root.scene();
            // The shade takes 80 and the body 81, so the prize and its button start at 82. That is
            // above the highest order of the box window, 73, which therefore stays covered.
            constexpr int O = kPrizeOrder;
            GameObject* body = nullptr;
            auto& w = Prize(root, root.AddComponent<WindowsUI30>(), "shop_window_prize", {4.4f, 4.2f}, body);
            GameObject& content = *body;
            w.item = Sprite(Node(scene, "item", &content, {0.0f, 0.6f, 0.0f}), "", {1.5f, 1.5f}, O + 2);
            w.number_item = Text(Node(scene, "number_item", &content, {0.0f, -0.5f, 0.0f}), 30, O + 2, Align::Center);
            Labelled(scene, "BtnOK", &content, {0.0f, -1.45f, 0.0f}, "ui_btn_green_normal", {1.8f, 0.7f}, O + 2, "OK",
                     On(w, [](WindowsUI30& u) { u.OnClickOK(); }));
          }};
}

engine::Template ShopTemplates::Card() {
  return {"UI_Item", [](GameObject& card) {
            engine::Scene& scene = card.scene();
            // The card starts at 82, just over the body of the cards window, and its parts are at
            // 83. Unlike the windows, a card gets no component here that keeps its parts, so the
            // child names are the only handle on them.
            constexpr int O = kPrizeOrder + 2;
            card.layer = engine::Layers::UI;
            Sprite(card, "shop_card", {1.1f, 1.3f}, O);
            Sprite(Node(scene, "item", &card, {0.0f, 0.1f, 0.0f}), "", {0.6f, 0.6f}, O + 1);
            Text(Node(scene, "txt", &card, {0.0f, -0.42f, 0.0f}), 20, O + 1, Align::Center);
            engine::Label& name = Text(Node(scene, "txtName", &card, {0.0f, 0.5f, 0.0f}), 12, O + 1, Align::Center);
            name.box = {1.1f, 0.3f};
          }};
}

engine::Template ShopTemplates::CardsWindow() {
  return {"WindowsUI50", [](GameObject& root) {
            engine::Scene& scene = root.scene();
            constexpr int O = kPrizeOrder;
            GameObject* body = nullptr;
            auto& w = Prize(root, root.AddComponent<WindowsUI50>(), "shop_window_cards", {6.8f, 5.0f}, body);
            GameObject& content = *body;
            // A template inside a template: the window carries the card layout with it, and no
            // card is made at this point.
            w.UI_Item = Card();
            // Drawn at 84 with its label at 85, so it stays above the cards and their parts at 82
            // and 83.
            GameObject& ok = Labelled(scene, "BtnOK", &content, {0.0f, -2.0f, 0.0f}, "ui_btn_green_normal",
                                      {1.8f, 0.65f}, O + 4, "OK", On(w, [](WindowsUI50& u) { u.OnClickOK(); }));
            ok.SetActive(false);  // shown once every card is dealt
            w.OK = ok;
          }};
}

}  // namespace game
