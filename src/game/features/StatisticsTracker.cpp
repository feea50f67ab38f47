/*
 * Books changes in the game's running totals into the counters of GameStatistics. Start records
 * the current totals as a baseline; Update then compares them with the remembered values each
 * frame.
 */
#include "game/features/StatisticsTracker.h"

#include "game/battle/Player.h"
#include "game/core/GameStatistics.h"
#include "game/core/GameVariables.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// A null target ignores that direction: gold falling from 500 to 200 only moves last. It moves
// before the finite check, so counting recovers after an infinite reading.
void Count(double now, double& last, double* earned, double* spent) {
  const double change = now - last;
  last = now;
  if (!std::isfinite(change)) return;
  if (change > 0 && earned) *earned += change;
  if (change < 0 && spent) *spent -= change;
}

}  // namespace

// After the save has loaded: what it holds was earned before, not now.
void StatisticsTracker::Start() { Baseline(); }

void StatisticsTracker::Baseline() {
  gold_ = GameVariables::Gold;
  diamond_ = GameVariables::Diamond;
  jewel_ = GameVariables::Jewel;
  crits_ = Player::TotalCriticalHits;
}

void StatisticsTracker::Update(float dt) {
  using S = GameStatistics;
  seconds_ += dt;
  // 0.5 held plus a 2.0 second frame counts two seconds and keeps 0.5.
  for (; seconds_ >= 1.0; seconds_ -= 1.0) {
    ++S::PlaySeconds;
    if (S::PlaySeconds % 3600 == 0) S::EndHour(GameVariables::Stage);
  }
  Count(GameVariables::Gold, gold_, &S::GoldEarned, nullptr);
  Count(GameVariables::Diamond, diamond_, &S::DiamondEarned, &S::DiamondSpent);
  Count(GameVariables::Jewel, jewel_, &S::JewelEarned, &S::JewelSpent);
  // A total that has dropped adds nothing and becomes the new baseline.
  if (Player::TotalCriticalHits >= crits_) S::CriticalHits += Player::TotalCriticalHits - crits_;
  crits_ = Player::TotalCriticalHits;
  S::BestStage = std::max(S::BestStage, GameVariables::Stage);
}

}  // namespace game
