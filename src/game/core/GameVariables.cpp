/*
 * Puts each GameVariables field back to the value its declaration gives it, so a default changed
 * here has to change in the header too.
 */
#include "game/core/GameVariables.h"

namespace game {

void GameVariables::ResetToDefaults() {
  m_RemoveAds = 0;
  m_Rate = 0;
  Sticker = kDefaultSticker;
  TutorialIndex = 1;
  indexStatic = 0;
  Audio = 1;
  Stage = 1;
  Wave = 1;
  Vip = 0;
  VipProperty = kDefaultVipProperty;
  BossFight = 3;
  Gold = 0;
  Jewel = 0;
  Diamond = 0;
  IncreaseGoldPercent = 1.0f;
  // Three hours, and six for the next, in seconds.
  NormalTime = 10800;
  SpecialTime = 21600;
  Achivement = kDefaultAchivement;
  MonsterKilled = 0;
  BossKilled = 0;
  TapCount = 0;
  TapAngel = 0;
  AutoTime = {0, 0, 0};
  IntCountBossKilledUnlockHero = 0;
  MaxBossUnlockHero = 1;
  UnlockIndex = 0;
  // Entries start at -1, since 0 is a valid index.
  Unlocks = detail::AllMinusOne();
  DaySave = 0;
  DayOfWeek.clear();
  ChestGoldPercentage = 1.0f;
  AutoRewardGold = 1.0f;
  BossIndex = 0;
}

}  // namespace game
