// Loads arbitrary stored values for every key of the save: the loader must never crash, hang,
// index past an array, or leave a value the game cannot play with.
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveCodec.h"
#include "game/persistence/SaveLayout.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"
#include "platform/store/MemoryStore.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace game;

class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t Byte() { return empty() ? 0 : data_[at_++]; }
  std::string Text(size_t n) {
    n = std::min(n, size_ - at_);
    std::string s(reinterpret_cast<const char*>(data_ + at_), n);
    at_ += n;
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckRecords() {
  using GV = GameVariables;
  Check(GV::Stage >= 1);
  Check(GV::Wave >= 1 && GV::Wave <= 10);
  Check(GV::UnlockIndex >= 0 && GV::UnlockIndex <= 15);
  Check(GV::Vip >= 0 && GV::Vip <= 3);
  Check(std::isfinite(GV::Gold) && std::isfinite(GV::Jewel) && std::isfinite(GV::Diamond));
  Check(std::isfinite(PlayerProperties::PlayerLevel) && PlayerProperties::PlayerLevel >= 1);
  for (size_t i = 0; i < GV::Achivement.size(); ++i) Check(GV::Achivement[i] >= GV::kDefaultAchivement[i]);
  for (float v : GV::VipProperty) Check(std::isfinite(v));
  Check(GV::VipProperty[3] > 0);
  for (int r : HeroProperties::HeroArmyRank) Check(r >= 1 && r <= 5);
  for (int s : HeroProperties::HeroStarArmyRank) Check(s >= -1 && s <= 5);
  for (float d : HeroProperties::HeroArmyRankDamage) Check(std::isfinite(d));
  // Counters the game adds to start far from the end of an int.
  for (int c : {GV::Stage, GV::MonsterKilled, GV::BossKilled, GV::TapCount, GV::TapAngel, GV::MaxBossUnlockHero,
                GV::IntCountBossKilledUnlockHero, GV::BossFight, GV::NormalTime, GV::SpecialTime})
    Check(c >= 0 && c <= SaveLayout::kCounterCeiling);
  for (int s : HeroProperties::HeroSoul) Check(s >= 0 && s <= SaveLayout::kCounterCeiling);
  for (int l : HeroProperties::HeroLevel) Check(l >= 0 && l <= 999);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameVariables::ResetToDefaults();
  PlayerProperties::ResetToDefaults();
  HeroProperties::ResetToDefaults();
  LifeCycleGame::log = [](const std::string&) {};

  // Per key: a selector byte (missing, an integer, or a text of the next byte's length).
  engine::MemoryStore store;
  Reader in(data, size);
  store.SetInt("FirstSave", 1);
  auto fill = [&](const char* key) {
    switch (in.Byte() % 3) {
      case 0: break;
      case 1: {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= uint32_t(in.Byte()) << (8 * i);
        store.SetInt(key, static_cast<int32_t>(v));
        break;
      }
      default: store.SetString(key, in.Text(in.Byte())); break;
    }
  };
  for (const auto& e : SaveLayout::Entries()) fill(e.key);
  for (const auto& e : SaveLayout::OtherKeys())
    if (std::strcmp(e.key, "FirstSave") != 0) fill(e.key);

  // The game's own start: a LifeCycleGame made on that store loads it.
  engine::FakeClock clock;
  engine::Services services;
  services.store = &store;
  services.clock = &clock;
  {
    engine::Scene scene(&services);
    scene.CreateObject().AddComponent<LifeCycleGame>();
    CheckRecords();
    if (auto stamp = SaveCodec::ParseStamp(store.GetString("OfflineGold"))) (void)clock.FromBinary(*stamp);
    // Once written in the stored form, a save reads back to itself.
    LifeCycleGame::Instance()->SaveGame();
    LifeCycleGame::Instance()->LoadGame();
    LifeCycleGame::Instance()->SaveGame();
    const auto gold = GameVariables::Gold;
    const auto levels = HeroProperties::HeroLevel;
    LifeCycleGame::Instance()->LoadGame();
    Check(GameVariables::Gold == gold && HeroProperties::HeroLevel == levels);
  }

  // The whole input as one stored text, through every decoder.
  const std::string text(reinterpret_cast<const char*>(data), size);
  (void)SaveCodec::DecodeIntArray(text, "k");
  (void)SaveCodec::DecodeFloatArray(text, "k");
  (void)SaveCodec::DecodeDoubleArray(text, "k");
  if (auto v = SaveCodec::ParseDouble(text)) Check(SaveCodec::ParseDouble(SaveCodec::FormatDouble(*v)).has_value());
  return 0;
}
