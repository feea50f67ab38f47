// Play from the most hostile values a save can hold (every counter at either end of its type,
// as `tenfold save set` accepts them): the game must neither overflow (UBSan halts the test)
// nor keep a value it cannot play on.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "app/SimCommand.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/SaveLayout.h"
#include "game/persistence/SavePrefs.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

#include <cfloat>
#include <initializer_list>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using game::SaveEncoding;
using GV = game::GameVariables;

// Every saved value of the game set by `pick` (which end of each type), then a played
// stretch with the greedy bot, which buys, opens windows and fights.
void PlayFrom(const std::filesystem::path& path, const std::function<void(game::SavePrefs&)>& hostile) {
  {
    app::SessionConfig config;
    config.storePath = path;
    app::GameSession first(config);  // writes the defaults and FirstSave
  }
  {
    engine::SqliteStore store(path);
    game::SavePrefs prefs(store, [](const std::string&) {});
    store.Transaction([&] { hostile(prefs); });
  }
  app::SimOptions options;
  options.seconds = 30;
  options.store = path.string();
  options.progress = false;
  const app::SimReport r = app::PlaySim(options);
  EXPECT_GE(r.stage, 1);
  EXPECT_GE(GV::Wave, 1);
  EXPECT_LE(GV::Wave, 10);
  for (double amount : {GV::Gold, GV::Jewel, GV::Diamond}) EXPECT_TRUE(std::isfinite(amount));
  // Every counter the game adds to stays where a long session cannot carry it past the end.
  for (int counter : {GV::Stage, GV::MonsterKilled, GV::BossKilled, GV::TapCount, GV::TapAngel,
                      GV::IntCountBossKilledUnlockHero, GV::MaxBossUnlockHero})
    EXPECT_LE(counter, game::SaveLayout::kCounterCeiling + 1'000'000);
  for (int souls : game::HeroProperties::HeroSoul) EXPECT_LE(souls, game::SaveLayout::kCounterCeiling + 1'000'000);
}

// Every key of the save at one end of its type.
void AllAt(game::SavePrefs& prefs, bool high) {
  const int32_t i = high ? INT32_MAX : INT32_MIN;
  const float f = high ? FLT_MAX : -FLT_MAX;
  const double d = high ? 1e308 : -1e308;  // the most whose stored text reads back
  for (const auto& e : game::SaveLayout::Entries()) {
    switch (e.encoding) {
      case SaveEncoding::Int:
      case SaveEncoding::Bool: prefs.SetInt(e.key, i); break;
      case SaveEncoding::Double: prefs.SetDouble(e.key, d); break;
      case SaveEncoding::IntArray: prefs.SetIntArray(e.key, std::vector<int32_t>(30, i)); break;
      case SaveEncoding::FloatArray: prefs.SetFloatArray(e.key, std::vector<float>(30, f)); break;
      case SaveEncoding::DoubleArray: prefs.SetDoubleArray(e.key, std::vector<double>(9, d)); break;
      case SaveEncoding::Stamp: break;
    }
  }
  for (const char* key : {"DaySave", "day"}) prefs.SetInt(key, i);
}

TEST(HostileSave, EveryCounterAtTheTopOfItsType) {
  TempDir dir;
  PlayFrom(dir / "save.sqlite3", [](game::SavePrefs& p) { AllAt(p, true); });
}

TEST(HostileSave, EveryCounterAtTheBottomOfItsType) {
  TempDir dir;
  PlayFrom(dir / "save.sqlite3", [](game::SavePrefs& p) { AllAt(p, false); });
}

// The pairs that met in one expression, each at the end that hurts.
TEST(HostileSave, CountersThatMeetAtOppositeEnds) {
  TempDir dir;
  PlayFrom(dir / "save.sqlite3", [](game::SavePrefs& p) {
    p.SetInt("MaxBossUnlockHero", INT32_MIN);
    p.SetInt("IntCountBossKilledUnlockHero", INT32_MAX);
    p.SetInt("Stage", INT32_MAX);
    p.SetInt("Wave", 10);
    p.SetInt("MonsterKilled", INT32_MAX);
    p.SetInt("BossKilled", INT32_MAX);
    p.SetInt("TapCount", INT32_MAX);
    p.SetIntArray("HeroLevel", std::vector<int32_t>(30, INT32_MAX));
    p.SetIntArray("HeroUnlock", std::vector<int32_t>{1, 1, 1});
    p.SetDouble("Gold", 1e300);
    p.SetDouble("Diamond", 1e300);
    p.SetDouble("Jewel", 1e300);
    p.SetDouble("PlayerLevel", 1e300);
  });
}

}  // namespace
