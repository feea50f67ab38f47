/*
 * Checks the save command against a store written by the game's own pause handling, mostly by
 * calling RunSave in process and reading its two output streams. The fixture fills the game's
 * static records, lets a scene save them and then runs commands on that file. Raw reads the store
 * back without the command, so a wrong write cannot be hidden by an equally wrong read. The tests
 * at the end start the real executable, which adds the parsing of the command line and the exit
 * code.
 */
#include <gtest/gtest.h>

#include "RunBinary.h"
#include "app/SaveCommand.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveLayout.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

namespace {

using GV = game::GameVariables;

// The records are static and shared by the whole process, so they are reset both before and after
// each test; otherwise stage 37 would leak into the next one.
void Reset() {
  GV::ResetToDefaults();
  game::PlayerProperties::ResetToDefaults();
  game::HeroProperties::ResetToDefaults();
}

// Every stored value as it is, to tell whether a command changed anything.
std::map<std::string, std::string> Raw(const std::filesystem::path& path) {
  engine::SqliteStore store(path);
  std::map<std::string, std::string> out;
  // The prefix keeps the stored kind in the comparison: the integer 1 becomes "i1" and the text
  // "1" becomes "s1", so a value saved under the wrong kind shows up as a difference.
  for (const auto& key : store.Keys())
    out[key] = store.KindOf(key) == engine::ValueKind::Int ? "i" + std::to_string(store.GetInt(key))
                                                           : "s" + store.GetString(key);
  return out;
}

class SaveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    // A played game, saved as the game saves it.
    engine::SqliteStore store(path);
    // Store, clock and services are declared before the scene that points at them, so they outlive
    // it. The fake clock also gives the fixed OfflineGold date that the dump test expects.
    engine::FakeClock clock;
    engine::Services services;
    services.store = &store;
    services.clock = &clock;
    engine::Scene scene(&services);
    auto& life = scene.CreateObject().AddComponent<game::LifeCycleGame>();
    GV::Stage = 37;
    GV::Gold = 1234567.5;
    GV::Unlocks[2] = 1;
    game::HeroProperties::HeroLevel[0] = 12;
    // The pause is what makes LifeCycleGame save, so every value the tests look for has to be set
    // above it.
    scene.ApplicationPause(true);
    (void)life;
  }
  void TearDown() override { Reset(); }

  // Always aims at the fixture's store, whatever the arguments say, and empties both streams
  // first, so each check sees the output of one command only.
  int Run(app::SaveCommandArgs args) {
    args.store = path.string();
    out.str("");
    err.str("");
    return app::RunSave(args, out, err);
  }

  TempDir dir;
  std::filesystem::path path = dir / "save.sqlite3";
  std::ostringstream out, err;
};

TEST_F(SaveCommandTest, DumpDecodesEveryKey) {
  ASSERT_EQ(Run({.action = "dump"}), 0) << err.str();
  const std::string text = out.str();
  // The newline at the end of each expected text pins the end of the value: "Stage = 37" alone
  // would also match 370.
  for (const char* line : {"Stage = 37\n", "Gold = 1234567.5\n", "isAuto = false\n", "FirstSave = 1\n",
                           "Achivement = [10, 10, 10, 1000, 1000, 1000, 10, 100, 10]\n", "DaySave = (none)\n",
                           "OfflineGold = 2024-01-01 00:00:00\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;

  ASSERT_EQ(Run({.action = "dump", .json = true}), 0) << err.str();
  auto j = nlohmann::json::parse(out.str());
  EXPECT_EQ(j["Stage"], 37);
  // Exact equality is fine here, since 1234567.5 has an exact binary form.
  EXPECT_EQ(j["Gold"], 1234567.5);
  EXPECT_EQ(j["Unlocks"].size(), 30u);
  EXPECT_EQ(j["Unlocks"][2], 1);
  EXPECT_EQ(j["HeroLevel"][0], 12);
  // The count catches a key that is dropped from the dump or added to it, which the lookups above
  // would miss.
  EXPECT_EQ(j.size(), 40u + game::SaveLayout::StatisticsKeys().size());
}

TEST_F(SaveCommandTest, GetAndSet) {
  ASSERT_EQ(Run({.action = "get", .key = "Gold"}), 0);
  EXPECT_EQ(out.str(), "1234567.5\n");
  // With raw the stored text is printed as it is, not as the list that dump shows.
  ASSERT_EQ(Run({.action = "get", .key = "Achivement", .raw = true}), 0);
  EXPECT_EQ(out.str(), "BAICAgQEBAIDAg==|1010101000100010001010010\n");

  ASSERT_EQ(Run({.action = "set", .key = "Gold", .value = "1.5e20"}), 0) << err.str();
  ASSERT_EQ(Run({.action = "set", .key = "AutoTime", .value = "[1, 2, 3]"}), 0) << err.str();
  ASSERT_EQ(Run({.action = "set", .key = "isAuto", .value = "true"}), 0) << err.str();
  ASSERT_EQ(Run({.action = "set", .key = "Stage", .value = "5", .raw = true}), 0) << err.str();
  ASSERT_EQ(Run({.action = "set", .key = "Unlocks", .value = "Ag==", .raw = true}), 0) << err.str();
  // Read past the command to see the stored form: Gold is text and its exponent is rewritten from
  // 1.5e20 to 1.5E+20, isAuto becomes the integer 1, and a raw Stage still lands as an integer.
  auto raw = Raw(path);
  EXPECT_EQ(raw["Gold"], "s1.5E+20");
  EXPECT_EQ(raw["AutoTime"], "sAgEAAAACAAAAAwAAAA==");
  EXPECT_EQ(raw["isAuto"], "i1");
  EXPECT_EQ(raw["Stage"], "i5");
  EXPECT_EQ(raw["Unlocks"], "sAg==");
}

// Every case runs on the same store and the contents are compared once at the end, so a change
// made by any of them fails the test.
TEST_F(SaveCommandTest, FailuresChangeNothing) {
  const auto before = Raw(path);
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before a command reads them.
  std::ofstream(dir / "notjson.json") << "{ not json";
  // Stage is valid here and only the second key is not: an import that wrote entries as it went
  // would leave Stage at 3.
  std::ofstream(dir / "unknown.json") << R"({"Stage": 3, "Cheat": 1})";
  std::ofstream(dir / "badvalue.json") << R"({"Stage": 3, "HeroLevel": "AQAAgD8="})";
  std::ofstream(dir / "wrongkind.json") << R"({"Gold": 5})";
  std::ofstream(dir / "empty.json") << "{}";
  std::ofstream(dir / "nofirst.json") << R"({"Stage": 3, "Gold": "5"})";
  // This is 2^64 - 1, which would turn into -1 if it were narrowed without a range check; the next
  // file holds one less than the smallest 32-bit integer.
  std::ofstream(dir / "unsigned.json") << R"({"FirstSave": 1, "Stage": 18446744073709551615})";
  std::ofstream(dir / "under.json") << R"({"FirstSave": 1, "Stage": -2147483649})";
  std::ofstream(dir / "infinite.json") << R"({"FirstSave": 1, "VipProperty": "AQAAgH8="})";
  std::filesystem::create_directory(dir / "folder.json");
  // Among the values, 99999999999 does not fit in 32 bits and 1e39 is beyond the largest float,
  // about 3.4e38. The last three exports name the store itself, directly and through "." in the
  // path, and SQLite's write-ahead log beside it; writing there would destroy the save.
  const app::SaveCommandArgs cases[] = {
      {.action = "get", .key = "Cheat"},
      {.action = "set", .key = "Cheat", .value = "1"},
      {.action = "set", .key = "Stage", .value = "abc"},
      {.action = "set", .key = "Stage", .value = "99999999999"},
      {.action = "set", .key = "Gold", .value = "lots"},
      {.action = "set", .key = "Gold", .value = "NaN"},
      {.action = "set", .key = "isAuto", .value = "yes"},
      {.action = "set", .key = "HeroLevel", .value = "1,2"},
      {.action = "set", .key = "VipProperty", .value = "1,2,3,4,1e39"},
      {.action = "set", .key = "HeroLevel", .value = "AQAAgD8=", .raw = true},
      {.action = "set", .key = "Achivement", .value = "BAID|12", .raw = true},
      {.action = "set", .key = "Stage", .value = "3.5", .raw = true},
      {.action = "set", .key = "OfflineGold", .value = "yesterday"},
      {.action = "import", .file = (dir / "missing.json").string()},
      {.action = "import", .file = (dir / "notjson.json").string()},
      {.action = "import", .file = (dir / "unknown.json").string()},
      {.action = "import", .file = (dir / "badvalue.json").string()},
      {.action = "import", .file = (dir / "wrongkind.json").string()},
      {.action = "import", .file = (dir / "empty.json").string()},
      {.action = "import", .file = (dir / "nofirst.json").string()},
      {.action = "import", .file = (dir / "unsigned.json").string()},
      {.action = "import", .file = (dir / "under.json").string()},
      {.action = "import", .file = (dir / "infinite.json").string()},
      {.action = "import", .file = (dir / "folder.json").string()},
      {.action = "set", .key = "Stage", .value = "18446744073709551615"},
      {.action = "export", .file = (dir / "no-such-folder" / "out.json").string()},
      {.action = "export", .file = path.string()},
      {.action = "export", .file = (dir / "." / "save.sqlite3").string()},
      {.action = "export", .file = path.string() + "-wal"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(Run(c), 0) << c.action << " " << c.key << " " << c.value << c.file;
    EXPECT_EQ(testing_app::CountLines(err.str()), 1) << err.str();
    // Searching backwards from position 0 can match only at the start, so this means "begins
    // with".
    EXPECT_EQ(err.str().rfind("tenfold save: ", 0), 0u) << err.str();
  }
  EXPECT_EQ(Raw(path), before);
}

TEST_F(SaveCommandTest, ExportImportMovesTheSaveUnchanged) {
  const auto file = (dir / "save.json").string();
  ASSERT_EQ(Run({.action = "export", .file = file}), 0) << err.str();
  const auto other = dir / "other.sqlite3";
  {
    // The block closes this store before the import opens the same file.
    engine::SqliteStore store(other);
    store.SetInt("Stage", 2);
    store.SetString("Cheat", "x");  // not in the export: gone after the import
  }
  app::SaveCommandArgs import{.action = "import", .file = file};
  import.store = other.string();
  out.str("");
  // RunSave is called directly because Run would put the fixture's own store in place of the other
  // one.
  ASSERT_EQ(app::RunSave(import, out, err), 0) << err.str();
  EXPECT_EQ(Raw(other), Raw(path));
}

TEST(SaveCommandBinaryTest, RunsFromTheCommandLine) {
  TempDir dir;
  const auto path = (dir / "none.sqlite3").string();
  auto r = testing_app::RunTenfold("save --store '" + path + "' dump");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "tenfold save: no save at " + path + "\n");
  // SQLite creates a missing file when it opens one by default, so a mere dump must find out that
  // there is no save before that happens.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SaveCommandTest, TheStoreIsTakenBeforeOrAfterTheAction) {
  // Quoted because the arguments pass through a shell.
  const std::string store = "'" + path.string() + "'";
  for (const std::string& args : {"save --store " + store + " get Stage", "save get Stage --store " + store,
                                  "save get --store " + store + " Stage"}) {
    SCOPED_TRACE(args);
    const auto r = testing_app::RunTenfold(args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "37\n");
  }
  const auto help = testing_app::RunTenfold("save get --help");
  EXPECT_NE(help.out.find("--store"), std::string::npos) << help.out;
  // Two stores are refused rather than letting one of them win silently.
  const auto twice = testing_app::RunTenfold("save --store " + store + " get Stage --store /tmp/other.sqlite3");
  EXPECT_EQ(twice.exitCode, 1);
  EXPECT_EQ(testing_app::CountLines(twice.err), 1) << twice.err;
}

}  // namespace
