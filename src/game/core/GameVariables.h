#pragma once
// Progress of the run shared by every system. Fields keep their defaults until loading or the
// game changes them; ResetToDefaults() restores a fresh start (tests, new game).
#include <array>
#include <string>

namespace game {

namespace detail {
constexpr std::array<int, 30> AllMinusOne() {
  std::array<int, 30> a{};
  a.fill(-1);
  return a;
}
}  // namespace detail

struct GameVariables {
  // Kinds a dialog is opened with.
  static constexpr int DialogMessage = 0;
  static constexpr int DialogOpenHero80 = 1;
  static constexpr int DialogOpenHero160 = 2;
  static constexpr int DialogFreezeTime = 3;
  static constexpr int DialogAutoRobot = 4;
  static constexpr int DialogNotEnough = 5;

  // Inline icon index of hero 0..29 (entry 30 is the diamond icon).
  static constexpr std::array<int, 33> kDefaultSticker{21, 32, 11, 16, 3,  2,  5,  29, 19, 8, 12,
                                                       25, 0,  9,  4,  28, 13, 22, 18, 31, 10, 23,
                                                       6,  24, 20, 15, 17, 30, 27, 26, 14, 1,  7};
  // 0 offline bonus %, 1 extra special fights, 2 stage gold factor, 3 angel wait factor,
  // 4 boss health factor.
  static constexpr std::array<float, 5> kDefaultVipProperty{1.0f, 0.0f, 1.0f, 1.0f, 1.0f};
  static constexpr std::array<double, 9> kDefaultAchivement{10, 10, 10, 1000, 1000,
                                                            1000, 10, 100, 10};

  static inline int m_RemoveAds = 0;
  static inline int m_Rate = 0;
  static inline std::array<int, 33> Sticker = kDefaultSticker;
  static inline int TutorialIndex = 1;
  static inline int indexStatic = 0;
  static inline int Audio = 1;
  static inline int Stage = 1;
  static inline int Wave = 1;
  static inline int Vip = 0;
  static inline std::array<float, 5> VipProperty = kDefaultVipProperty;
  static inline int BossFight = 3;
  static inline double Gold = 0;
  static inline double Jewel = 0;
  static inline double Diamond = 0;
  static inline float IncreaseGoldPercent = 1.0f;
  static inline int NormalTime = 10800;   // seconds
  static inline int SpecialTime = 21600;  // seconds
  static inline std::array<double, 9> Achivement = kDefaultAchivement;
  static inline int MonsterKilled = 0;
  static inline int BossKilled = 0;
  static inline int TapCount = 0;
  static inline int TapAngel = 0;
  static inline std::array<int, 3> AutoTime{0, 0, 0};  // seconds left per auto-tap slot
  static inline int IntCountBossKilledUnlockHero = 0;
  static inline int MaxBossUnlockHero = 1;
  static inline int UnlockIndex = 0;  // 15 = unlock track finished
  static inline std::array<int, 30> Unlocks = detail::AllMinusOne();
  static inline int DaySave = 0;
  static inline std::string DayOfWeek;
  static inline float ChestGoldPercentage = 1.0f;
  static inline float AutoRewardGold = 1.0f;
  static inline int BossIndex = 0;

  static void ResetToDefaults();
};

}  // namespace game
