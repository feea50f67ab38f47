#pragma once
// The statistics tab: the player's counters as lines of text, and a small chart of the stage
// reached at the end of each of the last hours of play.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>
#include <vector>

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class UIStatistics : public engine::Component {
 public:
  static constexpr int kBars = 12;
  static constexpr float kBarHeight = 1.2f;  // the tallest bar, in world units

  engine::ObjectRef<engine::Label> Txt_Names;
  engine::ObjectRef<engine::Label> Txt_Values;
  engine::ObjectRef<engine::Label> Txt_Chart;  // the caption, or why there is no chart yet
  std::vector<engine::ObjectRef<engine::SpriteRenderer>> Bars;  // kBars, bottom-anchored

  void OnEnable() override;
  void Update(float dt) override;
  void Refresh();

  // "3 h 05 min", "12 min", "40 s".
  static std::string PlayTime(int seconds);
  // The lines of the tab, name and value.
  static std::vector<std::pair<std::string, std::string>> Lines();

 private:
  float sinceRefresh_ = 0;
};

}  // namespace game
