#pragma once
// The statistics on the panel's third tab, under the gifts, which scroll with them in its "List":
// "Statistics" with "Txt_Names",
// "Txt_Values", the chart "Chart" with "Txt_Chart" and the bars "Bar0".."Bar11"; and the
// "StatisticsTracker" beside the panel, which counts whether the tab is shown or not.
// Sprites: "ui_gift_card" (the card), "ui_time_bar" (the bars).

namespace engine {
class Scene;
}

namespace game {

class UIController;

struct StatisticsTemplates {
  static void Build(engine::Scene& scene, UIController& hud);
};

}  // namespace game
