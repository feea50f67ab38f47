/*
 * Builds the statistics card on the panel's third tab and hands its texts and bars to a
 * UIStatistics component. Build creates the tracker, has ScrollingList move the gifts under a
 * scrolled list, then hangs the card on that list so both move together. The gift panel has to be
 * in the tab beforehand, as it is looked up by name and left out of the list when absent.
 */
#include "game/content/StatisticsTemplates.h"

#include "game/content/ContentNodes.h"
#include "game/content/HudLayout.h"
#include "game/content/RewardTemplates.h"
#include "game/features/StatisticsTracker.h"
#include "game/screens/UIController.h"
#include "game/screens/UIStatistics.h"
#include "platform/input/ScrollView.h"

#include <string>

namespace game {

using content::Node;
using content::Sprite;
using content::Text;
using engine::Align;
using engine::GameObject;

namespace {
constexpr int G = RewardTemplates::kPanelOrder;
constexpr float kCardY = -8.8f;  // under the two gift cards
constexpr float kCardHeight = 5.0f;

// The tab grows past the panel's window: the gifts and the card below them scroll as one list.
GameObject& ScrollingList(engine::Scene& scene, GameObject& tab) {
  GameObject& list = Node(scene, "List", &tab, {});
  if (GameObject* gifts = tab.FindChild("GiftPanel")) gifts->SetParent(&list);
  auto& view = tab.AddComponent<engine::ScrollView>();
  view.content.Reset(&list);
  if (GameObject* body = scene.Find("Body")) view.dragArea.Reset(body);
  view.viewport = {HudLayout::kListLeft, HudLayout::kListBottom, HudLayout::kListRight - HudLayout::kListLeft,
                   HudLayout::kListTop - HudLayout::kListBottom};
  view.topY = 0;
  // Measured from the list's top to 0.2 below the card: the card ends at -8.8 - 2.5 = -11.3, so
  // the content ends at -11.5.
  view.contentHeight = HudLayout::kListTop - (kCardY - kCardHeight / 2 - 0.2f);
  view.SetScroll(0);
  return list;
}

}  // namespace

void StatisticsTemplates::Build(engine::Scene& scene, UIController& hud) {
  // Comes before the tab check, so the tracker exists even when there is no third tab to show its
  // figures.
  Node(scene, "StatisticsTracker", nullptr, {}).AddComponent<StatisticsTracker>();
  if (hud.TabContents.size() < 3 || !hud.TabContents[2]) return;
  GameObject& list = ScrollingList(scene, *hud.TabContents[2]);
  GameObject& card = Node(scene, "Statistics", &list, {HudLayout::kListX, kCardY, 0.0f});
  Sprite(card, "ui_gift_card", {6.6f, kCardHeight}, G);
  auto& ui = card.AddComponent<UIStatistics>();
  Text(Node(scene, "Title", &card, {0.0f, 2.15f, 0.0f}), 28, G + 2, Align::Center, "Statistics");
  ui.Txt_Names = Text(Node(scene, "Txt_Names", &card, {-3.0f, 0.55f, 0.0f}), 18, G + 2, Align::Left);
  ui.Txt_Values = Text(Node(scene, "Txt_Values", &card, {3.0f, 0.55f, 0.0f}), 18, G + 2, Align::Right);

  GameObject& chart = Node(scene, "Chart", &card, {0.0f, -2.2f, 0.0f});
  ui.Txt_Chart = Text(Node(scene, "Txt_Chart", &chart, {0.0f, UIStatistics::kBarHeight + 0.25f, 0.0f}), 16, G + 2,
                      Align::Center);
  constexpr float kStep = 0.45f;
  for (int b = 0; b < UIStatistics::kBars; ++b) {
    // Centres the row on the chart: with 12 bars, bar 0 lands at 0.45 * -5.5 = -2.475 and bar 11
    // at +2.475.
    const float x = kStep * (static_cast<float>(b) - (UIStatistics::kBars - 1) / 2.0f);
    auto& bar = Sprite(Node(scene, "Bar" + std::to_string(b), &chart, {x, 0.0f, 0.0f}), "ui_time_bar", {0.32f, 0.0f}, G + 1);
    // With the pivot on the bottom edge, a bar given a height grows upward from the chart's
    // baseline.
    bar.pivot = {0.5f, 0.0f};
    bar.visible = false;
    ui.Bars.emplace_back(bar);
  }
}

}  // namespace game
