/*
 * Provides the material for save and load checks. Play writes telling values straight into the
 * static records, and Snapshot copies the records out so that two moments can be compared with ==.
 * PlayIntoFile plays and saves into a database file, which a later start can load. A newly saved
 * field belongs in both Play and Snapshot, or its loss goes unnoticed.
 */
#pragma once
// A played game with every saved field away from its default, and a snapshot of the records
// to compare a loaded game with.
#include "PersistFixture.h"

#include "platform/store/SqliteStore.h"

#include <array>
#include <filesystem>

namespace played {

using GV = game::GameVariables;
using PP = game::PlayerProperties;
using HP = game::HeroProperties;

// A played game: every saved field away from its default.
inline void Play() {
  GV::TutorialIndex = 14;
  GV::m_Rate = 1;
  GV::m_RemoveAds = 1;
  GV::Stage = 37;
  GV::Wave = 9;
  GV::Gold = 1234567.5;
  GV::Jewel = 321;
  // Beyond the range of a 64-bit integer, so it survives only if it is kept as a floating-point
  // number.
  GV::Diamond = 4.25e21;
  GV::Vip = 2;
  GV::AutoTime = {100, 0, 3600};
  GV::UnlockIndex = 7;
  GV::Unlocks[3] = 1;
  GV::VipProperty = {5.0f, 1.0f, 1.25f, 0.8f, 0.9f};
  GV::BossFight = 1;
  GV::NormalTime = 500;
  GV::SpecialTime = 900;
  GV::Achivement = {20, 10, 40, 2000, 1000, 4000, 10, 200, 30};
  GV::MonsterKilled = 456;
  GV::BossKilled = 36;
  GV::TapCount = 9999;
  GV::TapAngel = 4;
  GV::MaxBossUnlockHero = 11;
  GV::IntCountBossKilledUnlockHero = 3;
  PP::isAuto = true;
  PP::PlayerLevel = 88;
  PP::PlayerSkinUnlock = {1, 1, 1, 0, 0, 0};
  PP::PlayerSkinLevel = {3, 2, 1, 0, 0, 0};
  PP::PlayerSkinTime = {0, 12, 0, 0, 0, 0};
  PP::PlayerSkinProperty = {12, 6, 7, 22, 5, 5};
  // Values differ by index so that shifted or swapped entries show up. Hero 8, for example, gets
  // level 80, no unlock, rank 4, 0 stars, damage 4, soul 24 and item 2.
  for (int h = 0; h < 30; ++h) {
    HP::HeroLevel[h] = h * 10;
    HP::HeroUnlock[h] = h < 8;
    HP::HeroArmyRank[h] = 1 + h % 5;
    HP::HeroStarArmyRank[h] = h % 7 - 1;
    HP::HeroArmyRankDamage[h] = 0.5f * h;
    HP::HeroSoul[h] = 3 * h;
    HP::HeroItem[h] = h % 3;
  }
}

struct Snapshot {
  int tutorial, rate, ads, stage, wave, vip, unlockIndex, bossFight, normal, special, monsters, bosses, taps,
      angel, maxBoss, countBoss;
  double gold, jewel, diamond, level;
  bool isAuto;
  std::array<int, 3> autoTime;
  std::array<int, 30> unlocks, heroLevel, heroUnlock, rank, stars, soul, item;
  std::array<float, 5> vipProperty;
  std::array<float, 30> rankDamage;
  std::array<double, 9> achivement;
  std::array<int, 6> skinUnlock, skinLevel, skinTime, skinProperty;
  // Compares member by member, and floating-point values exactly, so a rounding loss in the save
  // counts as a difference.
  bool operator==(const Snapshot&) const = default;

  static Snapshot Take() {
    // The values are matched to the members by position. Two neighbours of the same type that
    // change places would still compile, so keep this order equal to the declarations.
    return {GV::TutorialIndex, GV::m_Rate, GV::m_RemoveAds, GV::Stage, GV::Wave, GV::Vip, GV::UnlockIndex,
            GV::BossFight, GV::NormalTime, GV::SpecialTime, GV::MonsterKilled, GV::BossKilled, GV::TapCount,
            GV::TapAngel, GV::MaxBossUnlockHero, GV::IntCountBossKilledUnlockHero, GV::Gold, GV::Jewel,
            GV::Diamond, PP::PlayerLevel, PP::isAuto, GV::AutoTime, GV::Unlocks, HP::HeroLevel, HP::HeroUnlock,
            HP::HeroArmyRank, HP::HeroStarArmyRank, HP::HeroSoul, HP::HeroItem, GV::VipProperty,
            HP::HeroArmyRankDamage, GV::Achivement, PP::PlayerSkinUnlock, PP::PlayerSkinLevel,
            PP::PlayerSkinTime, PP::PlayerSkinProperty};
  }
};

}  // namespace played

struct LifeCycleGameTest : PersistTest {
  // A game played and saved into the file at `path`, its scene gone as at quit.
  void PlayIntoFile(const std::filesystem::path& path) {
    engine::SqliteStore store(path);
    StartGame(store);
    // Played after the start, so these values overwrite whatever the start left in the records.
    played::Play();
    game::LifeCycleGame::SaveNow();
    // The store is local to this function, so the scene using it must go first. Call Start or
    // StartGame with a live store before using the services again.
    scene.reset();
  }
};
