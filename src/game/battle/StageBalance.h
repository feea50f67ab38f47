#pragma once
// How strong and how rich the enemies of a stage are.
//
// The stage health grows without bound and stops being a finite double near stage 4,200 (the
// boss a little earlier). An infinite enemy can never die and inf - inf turns the counters into
// NaN, so every amount here is kept finite:
// - StageHealth stops growing at kStageHealthCeiling (1e299, reached near stage 4,075), so a
//   boss at the largest factor (10) still stands ten times above an ordinary enemy;
// - boss health, special fight health and boss gold stop at kAmountCeiling (1e300), which
//   leaves a factor of about 1e8 below the largest double for sums of many payouts;
// - a NaN that a stored factor could bring in becomes 0 instead of sticking.
// Below the ceilings every value is exactly the formula, in the precision it is written in.
#include <array>
#include <cstdint>
#include <vector>

namespace game {

class StageBalance {
 public:
  StageBalance() = delete;

  static constexpr double kAmountCeiling = 1e300;
  static constexpr double kStageHealthCeiling = 1e299;
  // Boss health factor by stage mod 5.
  static constexpr std::array<int, 5> kBossMultiplier{2, 4, 6, 7, 10};

  // H(S): health of an ordinary enemy of stage S.
  static double StageHealth(int stage);
  // G(S): gold of one kill at stage S, before the multiplier.
  static double StageGold(int stage);
  // M: gold multiplier applied at a boss kill, from the skill, hero, robot and VIP factors.
  static float GoldMultiplier();
  // G(S) x M, as a boss kill sets it.
  static double BossKillGold(int stage);
  // Health of the wave-10 boss, from the ordinary health of its stage.
  static double BossHealth(double baseHealth, int stage);
  // Health of a boss fought from the boss panel with the strength of `stage`.
  static double SpecialFightHealth(int stage);

  // Keeps an amount finite: at most kAmountCeiling, NaN -> 0.
  static double LimitAmount(double amount);
  // A counter after a payout: never past kAmountCeiling by the payout, never NaN.
  static double AddAmount(double total, double amount);

  // The gold of one kill narrowed to float and rounded to a whole number, ties to even;
  // anything beyond the 32-bit range, or not finite, becomes 2147483647.
  static std::int32_t GoldDivisorBase(double baseGold);
  // Each d in 2..9 that divides GoldDivisorBase(baseGold) exactly, ascending.
  static std::vector<int> GoldDivisors(double baseGold);

  // Index into kBossMultiplier for any stage, negative ones included.
  static int BossMultiplierIndex(int stage) { return ((stage % 5) + 5) % 5; }
};

}  // namespace game
