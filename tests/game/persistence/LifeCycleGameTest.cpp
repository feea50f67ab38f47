#include "PersistFixture.h"

#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveLayout.h"
#include "platform/store/Base64.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace game;
using GV = GameVariables;
using PP = PlayerProperties;
using HP = HeroProperties;

namespace {

const char* const kKeysInOrder[] = {
    "TutorialIndex", "Rate", "Ads", "Stage", "Wave", "Gold", "Jewel", "Diamond", "Vip", "AutoTime",
    "UnlockIndex", "Unlocks", "VipProperty", "BossFight", "NormalTime", "SpecialTime", "Achivement",
    "MonsterKilled", "BossKilled", "TapCount", "TapAngel", "MaxBossUnlockHero", "IntCountBossKilledUnlockHero",
    "isAuto", "PlayerLevel", "PlayerSkinUnlock", "PlayerSkinLevel", "PlayerSkinTime", "PlayerSkinProperty",
    "HeroLevel", "HeroUnlock", "HeroArmyRank", "HeroStarArmyRank", "HeroArmyRankDamage", "HeroSoul", "HeroItem"};

TEST(SaveLayoutTest, TheKeysInTheirOrder) {
  auto entries = SaveLayout::Entries();
  ASSERT_EQ(entries.size(), std::size(kKeysInOrder));
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_STREQ(entries[i].key, kKeysInOrder[i]);
}

// A played game: every saved field away from its default.
void Play() {
  GV::TutorialIndex = 14;
  GV::m_Rate = 1;
  GV::m_RemoveAds = 1;
  GV::Stage = 37;
  GV::Wave = 9;
  GV::Gold = 1234567.5;
  GV::Jewel = 321;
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
  bool operator==(const Snapshot&) const = default;

  static Snapshot Take() {
    return {GV::TutorialIndex, GV::m_Rate, GV::m_RemoveAds, GV::Stage, GV::Wave, GV::Vip, GV::UnlockIndex,
            GV::BossFight, GV::NormalTime, GV::SpecialTime, GV::MonsterKilled, GV::BossKilled, GV::TapCount,
            GV::TapAngel, GV::MaxBossUnlockHero, GV::IntCountBossKilledUnlockHero, GV::Gold, GV::Jewel,
            GV::Diamond, PP::PlayerLevel, PP::isAuto, GV::AutoTime, GV::Unlocks, HP::HeroLevel, HP::HeroUnlock,
            HP::HeroArmyRank, HP::HeroStarArmyRank, HP::HeroSoul, HP::HeroItem, GV::VipProperty,
            HP::HeroArmyRankDamage, GV::Achivement, PP::PlayerSkinUnlock, PP::PlayerSkinLevel,
            PP::PlayerSkinTime, PP::PlayerSkinProperty};
  }
};

struct LifeCycleGameTest : PersistTest {
  // A game played and saved into the file at `path`, its scene gone as at quit.
  void PlayIntoFile(const std::filesystem::path& path) {
    engine::SqliteStore store(path);
    StartGame(store);
    Play();
    LifeCycleGame::SaveNow();
    scene.reset();
  }
};

TEST_F(LifeCycleGameTest, FirstStartWritesTheDefaultsThenTheSecondLoadsThem) {
  engine::MemoryStore store;
  StartGame(store);
  const auto keys = store.Keys();
  EXPECT_EQ(keys.size(), 37u);  // the 36 and "FirstSave"
  EXPECT_EQ(store.GetInt("FirstSave"), 1);
  EXPECT_EQ(store.GetString("Gold"), "0");
  EXPECT_EQ(store.GetInt("Stage"), 1);
  EXPECT_EQ(store.GetString("Achivement"), "BAICAgQEBAIDAg==|1010101000100010001010010");
  EXPECT_EQ(store.GetString("HeroLevel").size(), 164u);
  EXPECT_FALSE(store.HasKey("OfflineGold"));

  Play();
  GV::Gold = 1234567890123456789.0;
  ASSERT_NE(LifeCycleGame::Instance(), nullptr);
  LifeCycleGame::Instance()->SaveGame();
  EXPECT_EQ(store.GetString("Gold"), "1.23456789012346E+18");
  ResetRecords();
  const int writes = store.WriteCount();
  StartGame(store);
  EXPECT_EQ(store.WriteCount(), writes);  // a second start only reads
  EXPECT_EQ(GV::Gold, 1234567890123460000.0);
  EXPECT_EQ(GV::Stage, 37);
  EXPECT_TRUE(logs.empty());
}

TEST_F(LifeCycleGameTest, PlayedGameSurvivesARestartThroughTheSaveFile) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  PlayIntoFile(path);
  const Snapshot played = Snapshot::Take();
  ResetRecords();
  ASSERT_NE(Snapshot::Take(), played);
  engine::SqliteStore store(path);
  StartGame(store);
  EXPECT_EQ(Snapshot::Take(), played);
  EXPECT_TRUE(logs.empty());
}

TEST_F(LifeCycleGameTest, PauseSavesAndStampsResumeReadsNothing) {
  engine::MemoryStore store;
  StartGame(store);
  GV::Gold = 77;
  clock.Set(2024, 3, 5, 10, 30, 0);
  scene->ApplicationPause(true);
  EXPECT_EQ(store.GetString("Gold"), "77");
  auto stamp = SaveCodec::ParseStamp(store.GetString("OfflineGold"));
  ASSERT_TRUE(stamp);
  EXPECT_LT(*stamp, 0);  // the local-time flag is the sign bit
  EXPECT_EQ(clock.FromBinary(*stamp), clock.Now());

  GV::Gold = 80;  // the records in memory are current: a resume keeps them
  const int writes = store.WriteCount();
  scene->ApplicationPause(false);
  EXPECT_EQ(GV::Gold, 80);
  EXPECT_EQ(store.WriteCount(), writes);

  scene->ApplicationQuit();
  EXPECT_EQ(store.GetString("Gold"), "80");
}

TEST_F(LifeCycleGameTest, PlayIsSavedEveryThirtySecondsOfGameTime) {
  engine::MemoryStore store;
  StartGame(store);
  const auto playFor = [&](double seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) scene->Step(1.0f / 60.0f);
  };
  GV::Gold = 5;
  playFor(29.5);
  EXPECT_EQ(store.GetString("Gold"), "0") << "not yet";
  playFor(1);
  EXPECT_EQ(store.GetString("Gold"), "5");
  GV::Gold = 6;
  playFor(30);
  EXPECT_EQ(store.GetString("Gold"), "6") << "and again, for as long as the game runs";
  EXPECT_FALSE(store.HasKey("OfflineGold")) << "the time of leaving is stamped only on leaving";
}

TEST_F(LifeCycleGameTest, SecondCopyDestroysItselfAndTheFirstSurvivesALoad) {
  engine::MemoryStore store;
  auto& first = StartGame(store);
  auto& second = scene->CreateObject("Again").AddComponent<LifeCycleGame>();
  EXPECT_TRUE(second.gameObject().pendingDestroy());
  EXPECT_EQ(LifeCycleGame::Instance(), &first);
  scene->RegisterScene("GamePlay", [](engine::Scene&) {});
  scene->LoadScene("GamePlay");
  scene->FlushDestroys();
  EXPECT_EQ(LifeCycleGame::Instance(), &first);
  scene.reset();
  EXPECT_EQ(LifeCycleGame::Instance(), nullptr);
  LifeCycleGame::SaveNow();  // no game: nothing to do, nothing to crash
}

// Stored texts that are short, long, empty, corrupt or of the wrong kind.
TEST_F(LifeCycleGameTest, UnreadableOrMisShapedArraysKeepWhatCanBeRead) {
  engine::MemoryStore store;
  StartGame(store);
  const std::vector<int32_t> shortLevels{5, 6};
  const std::vector<int32_t> longAuto{1, 2, 3, 4, 5};
  const std::vector<int32_t> noUnlocks{};
  const std::vector<float> vip{1.0f};
  store.SetString("HeroLevel", SaveCodec::EncodeIntArray(shortLevels));
  store.SetString("AutoTime", SaveCodec::EncodeIntArray(longAuto));
  store.SetString("Unlocks", SaveCodec::EncodeIntArray(noUnlocks));
  store.SetString("HeroSoul", "@@@@");
  store.SetString("HeroArmyRank", SaveCodec::EncodeFloatArray(vip));
  store.SetString("VipProperty", SaveCodec::EncodeIntArray(shortLevels));
  store.SetString("Achivement", "BAID|12");
  store.SetString("Gold", "lots");
  store.SetInt("HeroItem", 4);  // an integer where a text belongs
  store.SetString("Stage", "3");  // and a text where an integer belongs
  ResetRecords();
  StartGame(store);

  EXPECT_EQ(HP::HeroLevel[0], 5);
  EXPECT_EQ(HP::HeroLevel[1], 6);
  EXPECT_EQ(HP::HeroLevel[29], 0);
  EXPECT_EQ(GV::AutoTime, (std::array<int, 3>{1, 2, 3}));
  for (int u : GV::Unlocks) EXPECT_EQ(u, -1);  // no unlock buttons out of nothing
  for (int r : HP::HeroArmyRank) EXPECT_EQ(r, 1);
  EXPECT_EQ(GV::VipProperty, GV::kDefaultVipProperty);
  EXPECT_EQ(GV::Achivement, GV::kDefaultAchivement);
  EXPECT_EQ(GV::Gold, 0);
  EXPECT_EQ(GV::Stage, 1);
  EXPECT_EQ(logs, (std::vector<std::string>{
                      "Corrupt preference file for Stage",
                      "Corrupt preference file for Gold",
                      "VipProperty is not a Float array",
                      "Corrupt preference file for Achivement",
                      "HeroArmyRank is not a Int32 array",
                      "Corrupt preference file for HeroSoul",
                      "Corrupt preference file for HeroItem",
                  }));
}

TEST_F(LifeCycleGameTest, ValuesThatWouldBreakTheGameAreBroughtIntoRange) {
  engine::MemoryStore store;
  StartGame(store);
  GV::Stage = -4;
  GV::Wave = 11;
  GV::UnlockIndex = 40;
  GV::Vip = 9;
  PP::PlayerLevel = 0;
  GV::Achivement[3] = 5;
  GV::VipProperty[3] = 0;
  GV::VipProperty[0] = std::nanf("");
  HP::HeroArmyRank[2] = 0;
  HP::HeroArmyRank[3] = 6;
  HP::HeroStarArmyRank[4] = -2;
  HP::HeroStarArmyRank[5] = 8;
  LifeCycleGame::Instance()->SaveGame();
  ResetRecords();
  StartGame(store);
  EXPECT_EQ(GV::Stage, 1);
  EXPECT_EQ(GV::Wave, 10);
  EXPECT_EQ(GV::UnlockIndex, 15);
  EXPECT_EQ(GV::Vip, 3);
  EXPECT_EQ(PP::PlayerLevel, 1);
  EXPECT_EQ(GV::Achivement[3], 1000);
  EXPECT_EQ(GV::VipProperty[3], 1.0f);
  EXPECT_EQ(GV::VipProperty[0], 1.0f);
  EXPECT_EQ(HP::HeroArmyRank[2], 1);
  EXPECT_EQ(HP::HeroArmyRank[3], 5);
  EXPECT_EQ(HP::HeroStarArmyRank[4], -1);
  EXPECT_EQ(HP::HeroStarArmyRank[5], 5);
}

TEST_F(LifeCycleGameTest, IsAutoIsTrueOnlyForOne) {
  engine::MemoryStore store;
  StartGame(store);
  for (auto [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
    store.SetInt("isAuto", stored);
    PP::isAuto = !expected;
    LifeCycleGame::Instance()->LoadGame();
    EXPECT_EQ(PP::isAuto, expected) << stored;
  }
}

TEST_F(LifeCycleGameTest, FileThatIsNoSaveIsMovedAsideAndTheGameStarts) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  { std::ofstream(path) << "this is not a database, just some text that is long enough to look like a header"; }
  auto opened = SaveFiles::Open(path, &native);
  ASSERT_TRUE(opened.persistent);
  ASSERT_EQ(native.alerts.size(), 1u);
  // The player is told where the old file went, and it is still there, unchanged.
  std::filesystem::path aside;
  for (auto& e : std::filesystem::directory_iterator(dir.Path()))
    if (e.path().filename().string().find(".bad-") != std::string::npos) aside = e.path();
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(native.alerts[0].message.find(aside.string()), std::string::npos);
  std::ifstream in(aside);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.substr(0, 12), "this is not ");

  StartGame(*opened.store);
  EXPECT_EQ(opened.store->GetInt("FirstSave"), 1);
}

TEST_F(LifeCycleGameTest, StoreThatRefusesWritesIsReportedOnceAndKeepsTheLastSave) {
  engine::MemoryStore store;
  StartGame(store);
  Play();
  store.FailWritesAfter(0);
  auto& life = *LifeCycleGame::Instance();
  life.SaveGame();
  scene->ApplicationPause(true);
  LifeCycleGame::SaveNow();
  EXPECT_EQ(native.alerts.size(), 1u);
  EXPECT_FALSE(life.writeError().empty());
  EXPECT_EQ(store.GetString("Gold"), "0");
  EXPECT_EQ(store.GetInt("Stage"), 1);
  // Space again: the game saves as before.
  store.FailWritesAfter(std::nullopt);
  life.SaveGame();
  EXPECT_TRUE(life.writeError().empty());
  EXPECT_EQ(store.GetInt("Stage"), 37);
}

TEST_F(LifeCycleGameTest, ReadOnlySaveLoadsAndStaysAsItWas) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  PlayIntoFile(path);
  ResetRecords();
  engine::SqliteStore::Options readOnly;
  readOnly.readOnly = true;
  engine::SqliteStore store(path, readOnly);
  StartGame(store);
  EXPECT_EQ(GV::Stage, 37);
  GV::Stage = 38;
  scene->ApplicationPause(true);
  scene->ApplicationQuit();
  EXPECT_EQ(native.alerts.size(), 1u);
  EXPECT_EQ(store.GetInt("Stage"), 37);
}

// A save whose reads fail part way, as a damaged file does.
class FailingReads : public engine::SqliteStore {
 public:
  using SqliteStore::SqliteStore;
  std::string GetString(std::string_view key) const override {
    if (key == "HeroSoul") throw engine::StoreError(engine::StoreErrorKind::Io, "disk I/O error");
    return SqliteStore::GetString(key);
  }
};

TEST_F(LifeCycleGameTest, SaveThatFailsToLoadIsCopiedAsideBeforeAnythingIsWritten) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  PlayIntoFile(path);
  const Snapshot played = Snapshot::Take();
  ResetRecords();
  {
    FailingReads store(path);
    auto& life = StartGame(store);
    // The game starts fresh rather than on half a load, and the player is told where the old save is.
    EXPECT_EQ(GV::Stage, 1);
    ASSERT_EQ(native.alerts.size(), 1u);
    EXPECT_TRUE(life.canWrite());
    life.SaveGame();
    scene.reset();
  }
  std::filesystem::path aside;
  for (auto& e : std::filesystem::directory_iterator(dir.Path())) {
    const auto name = e.path().filename().string();
    if (name.find(".bad-") != std::string::npos && name.find("-wal") == std::string::npos) aside = e.path();
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(native.alerts[0].message.find(aside.string()), std::string::npos);
  ResetRecords();
  engine::SqliteStore kept(aside);
  StartGame(kept);
  EXPECT_EQ(Snapshot::Take(), played);
}

// A child saves over and over; the parent kills it at some save. The file must hold one whole save.
TEST_F(LifeCycleGameTest, KillDuringSavingLeavesOneWholeSave) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  for (int round = 0; round < 20; ++round) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      try {
        engine::SqliteStore store(path);
        engine::FakeClock childClock;
        engine::Services childServices;
        childServices.store = &store;
        childServices.clock = &childClock;
        engine::Scene childScene(&childServices);
        LifeCycleGame::log = [](const std::string&) {};
        auto& life = childScene.CreateObject().AddComponent<LifeCycleGame>();
        for (int i = GV::TapCount + 1;; ++i) {
          GV::TapCount = i;
          GV::Gold = i * 1.5;
          GV::Achivement.fill(1000.0 + i);
          HP::HeroLevel.fill(i);
          PP::PlayerSkinTime.fill(i);
          life.SaveGame();
          const char done = 1;
          if (write(fds[1], &done, 1) != 1) _exit(3);
        }
      } catch (...) {
        _exit(2);
      }
    }
    close(fds[1]);
    const int saves = 1 + (round * 7) % 13;
    int seen = 0;
    char byte;
    while (seen < saves && read(fds[0], &byte, 1) == 1) ++seen;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    ASSERT_EQ(seen, saves);

    const int before = GV::TapCount;
    engine::SqliteStore store(path);
    SavePrefs prefs(store, [](const std::string& line) { ADD_FAILURE() << line; });
    SaveLayout::ReadAll(prefs);
    const int i = GV::TapCount;
    EXPECT_GE(i, before + saves);
    EXPECT_EQ(GV::Gold, i * 1.5);
    for (double a : GV::Achivement) EXPECT_EQ(a, 1000.0 + i);
    for (int l : HP::HeroLevel) EXPECT_EQ(l, i);
    for (int t : PP::PlayerSkinTime) EXPECT_EQ(t, i);
  }
}

}  // namespace
