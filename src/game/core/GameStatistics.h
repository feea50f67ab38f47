#pragma once
// The player's statistics: counters the game keeps only to show them (the statistics tab).
// Saved under keys of their own after the progress records, so a save without them loads
// (they start at zero) and an older build ignores them.
#include <array>

namespace game {

struct GameStatistics {
  // The stage reached at the end of each hour of play: the last kHours hours, oldest first.
  static constexpr int kHours = 48;

  static inline int PlaySeconds = 0;  // game time, paused time not counted
  static inline int CriticalHits = 0;
  static inline int BestStage = 1;
  static inline double GoldEarned = 0;
  static inline double DiamondEarned = 0;
  static inline double DiamondSpent = 0;
  static inline double JewelEarned = 0;
  static inline double JewelSpent = 0;
  static inline std::array<int, kHours> StageByHour{};

  static void ResetToDefaults() {
    PlaySeconds = 0;
    CriticalHits = 0;
    BestStage = 1;
    GoldEarned = DiamondEarned = DiamondSpent = JewelEarned = JewelSpent = 0;
    StageByHour.fill(0);
  }
  // Hours of play that have their stage in StageByHour (at most kHours).
  static int HoursRecorded() { return PlaySeconds / 3600 < kHours ? PlaySeconds / 3600 : kHours; }
  // A whole hour of play ended at `stage`.
  static void EndHour(int stage) {
    const int hour = PlaySeconds / 3600 - 1;
    if (hour < 0) return;
    if (hour >= kHours) {
      for (int i = 1; i < kHours; ++i) StageByHour[i - 1] = StageByHour[i];
      StageByHour[kHours - 1] = stage;
    } else {
      StageByHour[hour] = stage;
    }
  }
};

}  // namespace game
