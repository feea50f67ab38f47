#include "PersistFixture.h"
#include "PlayedGame.h"

#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveFiles.h"
#include "game/persistence/SaveLayout.h"
#include "platform/store/Base64.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/KilledChild.h"
#include "platform/store/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

using namespace game;
using GV = GameVariables;
using PP = PlayerProperties;
using HP = HeroProperties;

namespace {

using played::Play;
using played::Snapshot;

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

TEST_F(LifeCycleGameTest, FirstStartWritesTheDefaultsThenTheSecondLoadsThem) {
  engine::MemoryStore store;
  StartGame(store);
  const auto keys = store.Keys();
  EXPECT_EQ(keys.size(), 37u + game::SaveLayout::StatisticsKeys().size());  // the 36, the statistics and "FirstSave"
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

// A save hands the store the text it made last time for a field whose bytes are unchanged; the
// store still compares it with the file, so what another program wrote there is put right.
TEST_F(LifeCycleGameTest, AnUnchangedFieldIsStillWrittenWhenTheFileDiffers) {
  TempDir dir;
  engine::SqliteStore store(dir / "save.sqlite3");
  auto& life = StartGame(store);
  played::Play();
  life.SaveGame();
  const std::string levels = store.GetString("HeroLevel"), gold = store.GetString("Gold");
  {
    engine::SqliteStore other(dir / "save.sqlite3");
    other.SetString("HeroLevel", "edited");
    other.SetString("Gold", "1");
  }
  life.SaveGame();
  EXPECT_EQ(store.GetString("HeroLevel"), levels);
  EXPECT_EQ(store.GetString("Gold"), gold);

  HP::HeroLevel[29] += 1;  // one element of an array: its text follows
  GV::Gold = -0.0;
  life.SaveGame();
  EXPECT_EQ(store.GetString("HeroLevel"), SaveCodec::EncodeIntArray(HP::HeroLevel));
  EXPECT_EQ(store.GetString("Gold"), "0");
}

// A save does not ask the store about a field it handed the same store in the last save, unless
// the store changed since: whatever changed it in between must not keep a field out of the save.
TEST_F(LifeCycleGameTest, AnUnchangedFieldIsWrittenAgainWhenTheStoreChangedSinceTheLastSave) {
  struct Case {
    const char* what;
    std::function<void(engine::MemoryStore&, LifeCycleGame&)> meddle;
  };
  const Case cases[] = {
      {"written to directly", [](engine::MemoryStore& s, LifeCycleGame&) {
         s.SetInt("Stage", 9);
         s.SetString("Gold", "1");
       }},
      {"keys deleted", [](engine::MemoryStore& s, LifeCycleGame&) {
         s.DeleteKey("Stage");
         s.DeleteKey("Gold");
       }},
      {"a save that failed half way", [](engine::MemoryStore& s, LifeCycleGame& life) {
         GV::Stage += 1;
         GV::Gold += 1;
         s.FailWritesAfter(1);  // the stage lands, the gold fails, and both are rolled back
         life.SaveGame();
         s.FailWritesAfter(std::nullopt);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetRecords();
    engine::MemoryStore store;
    auto& life = StartGame(store);
    played::Play();
    life.SaveGame();
    life.SaveGame();  // the store unchanged since the last save
    c.meddle(store, life);
    life.SaveGame();
    EXPECT_EQ(store.GetInt("Stage"), GV::Stage);
    EXPECT_EQ(store.GetString("Gold"), SaveCodec::FormatDouble(GV::Gold));
    EXPECT_EQ(store.GetString("HeroLevel"), SaveCodec::EncodeIntArray(HP::HeroLevel));
  }
}

// Counts the transactions that reach it.
class CountingStore : public engine::MemoryStore {
 public:
  int commits = 0;

 protected:
  void DoCommit() override {
    ++commits;
    MemoryStore::DoCommit();
  }
};

// Buys three times in its Update, reading the store after each purchase.
struct ThreePurchases : engine::Component {
  engine::SettingsStore* store = nullptr;
  std::vector<std::string> seen;
  void Update(float) override {
    for (int i = 0; i < 3; ++i) {
      GV::Gold += 1;
      LifeCycleGame::SaveNow();
      if (store && i == 1) seen.push_back(store->GetString("Gold"));
    }
  }
};

// However many purchases a frame makes, the game is saved once, at the frame's end, with the
// values the frame ends with; a read of the store before that sees the purchases already.
TEST_F(LifeCycleGameTest, SavesAskedInAFrameAreWrittenOnceAtItsEndOrWhenTheStoreIsRead) {
  CountingStore store;
  StartGame(store);
  scene->Step(1.0f / 60.0f);
  auto& buyer = scene->CreateObject("Buyer").AddComponent<ThreePurchases>();
  scene->Step(1.0f / 60.0f);  // its first frame is the next
  int commits = store.commits;
  scene->Step(1.0f / 60.0f);
  EXPECT_EQ(store.commits, commits + 1) << "three asked, one written";
  EXPECT_EQ(store.GetString("Gold"), "6");

  buyer.store = &store;  // reads in between: the first two are in, and the last at the end
  commits = store.commits;
  scene->Step(1.0f / 60.0f);
  EXPECT_EQ(buyer.seen, std::vector<std::string>{"8"});
  EXPECT_EQ(store.commits, commits + 2);
  EXPECT_EQ(store.GetString("Gold"), "9");
  buyer.gameObject().SetActive(false);

  // Asked outside a frame (a tool, or the simulator's player before the step): the next step
  // writes it, and so do a pause, a quit and the game's end.
  GV::Gold = 20;
  LifeCycleGame::SaveNow();
  LifeCycleGame::SaveNow();
  commits = store.commits;
  scene->Step(1.0f / 60.0f);
  EXPECT_EQ(store.commits, commits + 1);
  for (const auto& [what, leave] : std::vector<std::pair<const char*, std::function<void()>>>{
           {"pause", [&] { scene->ApplicationPause(true); }},
           {"quit", [&] { scene->ApplicationQuit(); }},
           {"destroyed", [&] { scene->Destroy(*scene->Find("LifeCycleGame")); scene->FlushDestroys(); }},
           {"torn down", [&] { scene.reset(); }}}) {
    SCOPED_TRACE(what);
    StartGame(store);
    GV::Gold += 1;
    LifeCycleGame::SaveNow();
    leave();
    EXPECT_FALSE(store.WritePending());
    EXPECT_EQ(store.GetString("Gold"), SaveCodec::FormatDouble(GV::Gold));
  }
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

// A child saves over and over; the parent kills it at some save. The file must hold one whole save.
TEST_F(LifeCycleGameTest, KillDuringSavingLeavesOneWholeSave) {
  TempDir dir;
  const auto path = dir / "save.sqlite3";
  for (int round = 0; round < 20; ++round) {
    KilledChild child([&](int out) {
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
          if (write(out, &done, 1) != 1) _exit(3);
        }
      } catch (...) {
        _exit(2);
      }
    });
    const int saves = 1 + (round * 7) % 13;
    int seen = 0;
    char byte;
    while (seen < saves && read(child.fd(), &byte, 1) == 1) ++seen;
    const int status = child.Kill();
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
