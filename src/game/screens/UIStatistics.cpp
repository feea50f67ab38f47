/*
 * Turns the game's counters into two text columns and a bar chart, refreshed when the tab is
 * enabled and then about every half second. Lines gathers name and value pairs, and Refresh splits
 * them into the two labels before scaling the bars to the best stage among the hours shown.
 */
#include "game/screens/UIStatistics.h"

#include "game/core/GameStatistics.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

// Cuts off the smaller units instead of rounding: 11100 seconds give "3 h 05 min", and 119 seconds
// give "1 min". The zero is padded only after an hour figure.
std::string UIStatistics::PlayTime(int seconds) {
  const int h = seconds / 3600, m = seconds / 60 % 60;
  if (h > 0) return std::to_string(h) + " h " + (m < 10 ? "0" : "") + std::to_string(m) + " min";
  if (m > 0) return std::to_string(m) + " min";
  return std::to_string(seconds) + " s";
}

std::vector<std::pair<std::string, std::string>> UIStatistics::Lines() {
  using S = GameStatistics;
  using GV = GameVariables;
  const auto amount = [](double v) { return UltilG::DoubleConvert(v, 2); };
  // Counts entries equal to 1 exactly, so another nonzero value would not count as unlocked.
  const int heroes = static_cast<int>(
      std::count(HeroProperties::HeroUnlock.begin(), HeroProperties::HeroUnlock.end(), 1));
  return {
      {"Time played", PlayTime(S::PlaySeconds)},
      {"Taps", std::to_string(GV::TapCount)},
      {"Critical hits", std::to_string(S::CriticalHits)},
      {"Kills", std::to_string(GV::MonsterKilled)},
      {"Bosses", std::to_string(GV::BossKilled)},
      {"Best stage", std::to_string(std::max(S::BestStage, GV::Stage))},
      {"Gold earned", amount(S::GoldEarned)},
      {"Heroes unlocked", std::to_string(heroes) + " / " + std::to_string(HeroProperties::kHeroCount)},
      {"Diamonds earned / spent", amount(S::DiamondEarned) + " / " + amount(S::DiamondSpent)},
      {"Crystals earned / spent", amount(S::JewelEarned) + " / " + amount(S::JewelSpent)},
  };
}

void UIStatistics::OnEnable() { Refresh(); }

void UIStatistics::Update(float dt) {
  sinceRefresh_ += dt;
  if (sinceRefresh_ < 0.5f) return;
  sinceRefresh_ = 0;
  Refresh();
}

void UIStatistics::Refresh() {
  // Both columns get their line breaks in step, which keeps each value beside its name.
  std::string names, values;
  for (const auto& [name, value] : Lines()) {
    names += (names.empty() ? "" : "\n") + name;
    values += (values.empty() ? "" : "\n") + value;
  }
  if (auto* l = Txt_Names.get()) l->text = names;
  if (auto* l = Txt_Values.get()) l->text = values;

  using S = GameStatistics;
  const int hours = S::HoursRecorded();
  const int shown = std::min(hours, kBars);
  // With 15 hours recorded, 12 are shown and the first is index 3. With 4 recorded, bars 0 to 3
  // are used and the others are hidden.
  const int first = hours - shown;
  // Starting at 1 keeps the division below from dividing by zero when the recorded stages are all
  // 0.
  int top = 1;
  for (int i = first; i < hours; ++i) top = std::max(top, S::StageByHour[static_cast<size_t>(i)]);
  for (int b = 0; b < kBars && b < static_cast<int>(Bars.size()); ++b) {
    auto* bar = Bars[static_cast<size_t>(b)].get();
    if (!bar) continue;
    const bool on = b < shown;
    bar->visible = on;
    if (on) bar->size.y = kBarHeight * static_cast<float>(S::StageByHour[static_cast<size_t>(first + b)]) / top;
  }
  if (auto* l = Txt_Chart.get())
    l->text = hours == 0 ? "Stage per hour: after the first hour of play"
                         : "Stage per hour, last " + std::to_string(shown) + " h (best " + std::to_string(top) + ")";
}

}  // namespace game
