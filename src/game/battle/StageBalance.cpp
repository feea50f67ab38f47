/*
 * Turns a stage number into health and gold, starting from StageHealth: StageGold takes a share of
 * it, BossKillGold multiplies that share, and BossHealth scales a given health by stage and VIP
 * tier. The class keeps no state of its own but reads the current GameVariables and
 * PlayerProperties, so the same stage can give different boss health or boss gold later.
 */
#include "game/battle/StageBalance.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameVariables.h"
#include "game/core/PlayerProperties.h"

namespace game {

namespace {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(float x) {
  const float f = std::floor(x);
  const float diff = x - f;  // exact for floats of this size
  if (diff > 0.5f) return f + 1.0f;
  if (diff < 0.5f) return f;
  return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

// Boss health factor of the VIP tier.
double VipBossFactor() {
  return GameVariables::Vip >= 1 ? static_cast<double>(GameVariables::VipProperty[4]) : 1.0;
}

}  // namespace

double StageBalance::LimitAmount(double amount) {
  if (std::isnan(amount)) return 0.0;
  return std::min(amount, kAmountCeiling);
}

double StageBalance::AddAmount(double total, double amount) {
  const double sum = total + amount;
  if (std::isnan(sum)) return total;
  // A total already above the ceiling is not cut down to it by a payout.
  return std::min(sum, std::max(total, kAmountCeiling));
}

double StageBalance::StageHealth(int stage) {
  const int early = std::min(stage, 156);
  const int late = stage > 156 ? stage - 156 : 0;  // no overflow for the lowest stages
  // Growth slows after stage 156: stage 158 gets 156 factors of 1.57 and two of 1.17.
  const double h = std::pow(1.57, early) * 18.5 * std::pow(1.17, late);
  return std::min(h, kStageHealthCeiling);
}

double StageBalance::StageGold(int stage) {
  // The share rises up to stage 150 and then stays: 0.065 at stage 100, 0.0875 from 150 on.
  return StageHealth(stage) * (std::min(stage, 150) * 0.00045 + 0.02);
}

float StageBalance::GoldMultiplier() {
  const float vip = GameVariables::Vip >= 1 ? GameVariables::VipProperty[2] : 1.0f;
  return PlayerProperties::PlayerSkinPercentage[5] * GameVariables::IncreaseGoldPercent *
         GameVariables::AutoRewardGold * vip;
}

double StageBalance::BossKillGold(int stage) {
  return LimitAmount(StageGold(stage) * static_cast<double>(GoldMultiplier()));
}

double StageBalance::BossHealth(double baseHealth, int stage) {
  // Stage 10 takes index 0 and factor 2, stage 9 takes index 4 and factor 10.
  const int factor = kBossMultiplier[static_cast<std::size_t>(BossMultiplierIndex(stage))];
  return LimitAmount(baseHealth * factor * VipBossFactor());
}

double StageBalance::SpecialFightHealth(int stage) {
  // Vip > 0 and Vip >= 1 agree for whole tiers.
  return BossHealth(StageHealth(stage), stage);
}

std::int32_t StageBalance::GoldDivisorBase(double baseGold) {
  const float narrowed = static_cast<float>(baseGold);
  if (!std::isfinite(narrowed)) return 2147483647;
  const float whole = RoundHalfEven(narrowed);
  // Compared as doubles: 2147483647 itself is not a float.
  if (static_cast<double>(whole) < -2147483648.0 || static_cast<double>(whole) >= 2147483648.0)
    return 2147483647;
  return static_cast<std::int32_t>(whole);
}

std::vector<int> StageBalance::GoldDivisors(double baseGold) {
  const std::int32_t whole = GoldDivisorBase(baseGold);
  std::vector<int> out;
  for (int d = 2; d <= 9; ++d) {
    // A whole of 12 gives 2, 3, 4 and 6; 0 gives all eight divisors, and the fallback 2147483647
    // is prime and gives none.
    if (whole % d == 0) out.push_back(d);
  }
  return out;
}

}  // namespace game
