/*
 * Builds the timed rewards onto a finished HUD: the gift panel and the calendar here, with the
 * robot and offline windows started from the same entry point. Each builder makes the objects,
 * adds the component that runs them and fills in its references. The HUD is both source and
 * target: its third tab and message dialog are read, and the finished calendar is stored back in
 * it. Components are wired while their objects are inactive, so they do not start half connected.
 */
#include "game/content/RewardTemplates.h"

#include <string>

#include "game/battle/GameController.h"
#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/core/GameVariables.h"
#include "game/features/UIDailyGift.h"
#include "game/features/WindowsAutotap.h"
#include "game/features/WindowsDailyGift.h"
#include "game/screens/UIController.h"

namespace game {

using content::Control;
using content::Look;
using content::Node;
using content::On;
using content::PressedLook;
using content::Sprite;
using content::Text;
using content::UpDownControl;
using engine::Align;
using engine::GameObject;

namespace {

// Base of the pop-ups' drawing orders: the shade takes W, the window background W + 1, and
// contents start at W + 2.
constexpr int W = RewardTemplates::kWindowOrder;
constexpr int G = RewardTemplates::kPanelOrder;

// What each day of the week gives, as its marker shows it.
struct DayFace {
  // Texts and a sprite name for drawing only. The table is private to this file, so editing an
  // amount changes what the marker says and not what the calendar's component does.
  const char* shortName;
  const char* icon;
  const char* amount;
};
// Indexed from Monday = 0. An entry beyond kDays would not compile, but a missing one would leave
// null pointers that BuildCalendar turns into strings.
constexpr DayFace kDayFaces[WindowsDailyGift::kDays] = {
    {"Mon", "ui_icon_diamond", "50"}, {"Tue", "ui_icon_crystal", "10"}, {"Wed", "ui_icon_diamond", "100"},
    {"Thu", "ui_icon_soul", "5"},     {"Fri", "ui_icon_crystal", "20"}, {"Sat", "ui_icon_diamond", "200"},
    {"Sun", "ui_icon_soul", "5"},
};

struct GiftCard {
  const char* name;
  const char* picture;
  const char* title;
  const char* heroes;
  float y;
};

}  // namespace

GameObject& RewardTemplates::Window(engine::Scene& scene, const char* name, glm::vec2 size, GameObject*& content) {
  GameObject& root = Node(scene, name, nullptr, {});
  root.SetActive(false);  // made closed: its opening runs when a button shows it
  GameObject& shade = Node(scene, "Shade", &root, {});
  Sprite(shade, "ui_dim", {7.2f, 12.8f}, W);
  engine::Collider2D::AddBox(shade, {7.2f, 12.8f});
  content = &Node(scene, "Content", &root, {});
  Sprite(*content, "ui_window_bg", size, W + 1);
  return root;
}

// The four steps do not use one another's results, but the HUD's tabs and message dialog must
// exist before the first. A second call would build a second set of objects.
void RewardTemplates::Build(engine::Scene& scene, UIController& hud, GameController& gc) {
  BuildGiftPanel(scene, hud);
  BuildCalendar(scene, hud, gc);
  BuildRobot(scene, hud);
  BuildOffline(scene, gc);
}

void RewardTemplates::BuildGiftPanel(engine::Scene& scene, UIController& hud) {
  // Without a third tab there is nowhere to put the cards, so no gift component is made either.
  if (hud.TabContents.size() < 3 || !hud.TabContents[2]) return;
  GameObject& tab = *hud.TabContents[2];
  // The countdowns run from the start of the game, shown or not: the component lives beside
  // the panel, which is hidden whenever another tab is chosen.
  GameObject& holder = Node(scene, "UIDailyGift", nullptr, {});
  // Kept off until the loop below has set both cards' labels, button looks and badges.
  holder.SetActive(false);
  auto& gifts = holder.AddComponent<UIDailyGift>();
  gifts._UIController = hud;
  gifts.UI_Dialog = hud.UI_Message;

  GameObject& panel = Node(scene, "GiftPanel", &tab, {HudLayout::kListX, 0.0f, 0.0f});
  // The heights are card centres on the tab. With cards 3.2 high they cover 0.5 to -2.7 and -3.0
  // to -6.2, leaving a gap of 0.3 and staying inside the list window of 0.7 to -7.5.
  const GiftCard cards[] = {
      {"GiftNormal", "ui_gift_normal", "Normal Gift", "One of the first 10 heroes", -1.1f},
      {"GiftSpecial", "ui_gift_special", "Special Gift", "One of the other 20 heroes", -4.6f},
  };
  for (int i = 0; i < 2; ++i) {
    const GiftCard& c = cards[i];
    // Selects the handler and which half of the component's paired fields this card fills.
    const bool normal = i == 0;
    GameObject& card = Node(scene, c.name, &panel, {0.0f, c.y, 0.0f});
    Sprite(card, "ui_gift_card", {6.6f, 3.2f}, G);
    Sprite(Node(scene, "Picture", &card, {-2.1f, 0.1f, 0.0f}), c.picture, {2.0f, 2.0f}, G + 1);
    Text(Node(scene, "Title", &card, {0.9f, 1.05f, 0.0f}), 28, G + 2, Align::Center, c.title);
    Text(Node(scene, "Heroes", &card, {0.9f, 0.6f, 0.0f}), 18, G + 2, Align::Center, c.heroes);
    engine::Label& time = Text(Node(scene, "Txt_Time", &card, {0.9f, 0.05f, 0.0f}), 30, G + 2, Align::Center);
    // The handler captures `normal` by value, since it runs long after this loop has ended.
    GameObject& open = UpDownControl(scene, "BtnOpen", &card, {0.9f, -0.85f, 0.0f}, UIDailyGift::kWaitingSprite,
                                     {2.4f, 0.8f}, G + 1, On(gifts, [normal](UIDailyGift& g) {
                                       if (normal) g.OnClickOpenNormal();
                                       else g.OnClickOpenSpecial();
                                     }));
    Text(Node(scene, "Caption", &open, {}), 24, G + 2, Align::Center, "OPEN");
    GameObject& badge = Node(scene, "Notifi", &open, {1.1f, 0.35f, 0.0f});
    Sprite(badge, "ui_badge", {0.35f, 0.35f}, G + 3);
    badge.SetActive(false);
    (normal ? gifts.Txt_NormalTime : gifts.Txt_SpecialTime) = time;
    (normal ? gifts.BtnUpNormalOpen : gifts.BtnUpSpecialOpen) = Look(open);
    (normal ? gifts.BtnDownNormalOpen : gifts.BtnDownSpecialOpen) = PressedLook(open);
    (normal ? gifts.Notifi_Normal : gifts.Notifi_Special) = badge;
  }
  holder.SetActive(true);
}

void RewardTemplates::BuildCalendar(engine::Scene& scene, UIController& hud, GameController& gc) {
  GameObject* content = nullptr;
  GameObject& root = Window(scene, "UI_Everday", {6.9f, 6.4f}, content);
  // Added while the root is inactive, so the references below are in place before the window first
  // opens.
  auto& w = root.AddComponent<WindowsDailyGift>();
  w.Content = *content;
  w._gamecontroller = gc;
  w._uiController = hud;
  Text(Node(scene, "Title", content, {0.0f, 2.65f, 0.0f}), 32, W + 2, Align::Center, "Daily Gift");
  Control(scene, "BtnClose", content, {3.0f, 2.75f, 0.0f}, "ui_btn_close", {0.6f, 0.6f}, W + 3,
          On(w, [](WindowsDailyGift& d) { d.OnClickClose(); }));

  for (int i = 0; i < WindowsDailyGift::kDays; ++i) {
    const DayFace& f = kDayFaces[i];
    // Markers are 0.94 apart around the centre: day 0 at -2.82, day 3 at 0, day 6 at 2.82. At 0.86
    // wide they leave 0.08 between them, and the outer edges at 3.25 stay inside the window's half
    // width of 3.45.
    GameObject& day =
        Node(scene, "Day" + std::to_string(i), content, {-2.82f + 0.94f * static_cast<float>(i), 1.05f, 0.0f});
    Sprite(day, "ui_calendar_day", {0.86f, 1.5f}, W + 2);
    Text(Node(scene, "Weekday", &day, {0.0f, 0.5f, 0.0f}), 18, W + 4, Align::Center, f.shortName);
    Sprite(Node(scene, "Icon", &day, {0.0f, 0.0f, 0.0f}), f.icon, {0.5f, 0.5f}, W + 4);
    Text(Node(scene, "Amount", &day, {0.0f, -0.5f, 0.0f}), 18, W + 4, Align::Center, std::string("x") + f.amount);
    w.schedule[static_cast<size_t>(i)] = day;
  }
  // One light serves the whole week. It is slightly larger than a marker, and its order W + 3 puts
  // it over the marker's background (W + 2) but under its texts and icon (W + 4). It is left at
  // the centre here; the window receives it along with the markers in `schedule`.
  GameObject& light = Node(scene, "GiftLight", content, {});
  Sprite(light, "ui_gift_light", {1.0f, 1.66f}, W + 3);
  w.GiftLight = light;

  engine::Label& text = Text(Node(scene, "txt", content, {0.0f, -0.55f, 0.0f}), 26, W + 2, Align::Center);
  text.box = {6.2f, 1.2f};
  w.txt = text;

  GameObject& accept = UpDownControl(scene, "BtnAccept", content, {0.0f, -2.2f, 0.0f}, WindowsDailyGift::kAcceptSprite,
                                     {2.6f, 0.85f}, W + 2, On(w, [](WindowsDailyGift& d) { d.OnClickAccept(); }));
  w.BtnAccept = accept;
  w.AcceptUp = Look(accept);
  w.AcceptDown = PressedLook(accept);
  hud.UI_Everday = root;
}

}  // namespace game
