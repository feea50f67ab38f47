// Gold for the time away, offered by the real game when it starts on a save left earlier.
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/persistence/OfflineGold.h"
#include "game/persistence/SavePrefs.h"
#include "game/persistence/WindowsOffline.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/scene/Scene.h"
#include "platform/services/SystemClock.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/TempDir.h"

namespace {

using app::GameSession;
using engine::TimeSpan;
using game::GameVariables;

// Each test gets its own temporary save file, and the two helpers work on it in turn: LeftAgo
// writes the time of leaving, then Start opens a session that reads it. The stamp has to be in the
// file before Start.
class OfflineSession : public ::testing::Test {
 protected:
  // The save says the game was left `ago` before now (negative: in the future).
  void LeftAgo(TimeSpan ago) {
    // The store is local to this call, so it is closed before a session opens the same file.
    engine::SqliteStore store(path);
    game::SavePrefs(store).SetStamp("OfflineGold", (engine::SystemClock().Now() - ago).ToBinary());
  }
  std::unique_ptr<GameSession> Start() {
    app::SessionConfig config;
    config.storePath = path;
    auto session = std::make_unique<GameSession>(config);
    session->Step();
    return session;
  }
  static engine::GameObject& Obj(GameSession& s, const char* name) {
    // Closed windows are found too, which lets a test ask whether one is still inactive. Objects
    // waiting to be destroyed are passed over.
    for (auto* o : s.scene().AllObjects())
      if (o->name == name && !o->pendingDestroy()) return *o;
    throw std::runtime_error(name);
  }
  static void Press(GameSession& s, const char* name) {
    // A failed ASSERT returns from Press only; the calling test goes on.
    ASSERT_TRUE(Obj(s, name).GetComponent<engine::Button>()->Click()) << name;
    for (int i = 0; i < 30; ++i) s.Step();
  }

  TempDir dir;
  // Built from dir, so it must stay declared after it.
  std::filesystem::path path = dir / "save.sqlite3";
};

TEST_F(OfflineSession, AGameLeftAnHourAndSevenMinutesAgoOffersSevenMinutesOfGold) {
  { auto first = Start(); first->Quit(); }  // a played game on the file
  // Written after the first session has quit, so nothing saved on leaving can replace it.
  LeftAgo(TimeSpan::FromMinutes(67));
  auto session = Start();
  ASSERT_TRUE(Obj(*session, "BtnRevice").activeInHierarchy());
  session->scene().FindObjectOfType<game::GameController>()->baseGold = 20;
  GameVariables::Jewel = 150;
  Press(*session, "BtnRevice");
  auto* window = Obj(*session, "WindowsOffline").GetComponent<game::WindowsOffline>();
  ASSERT_TRUE(window->gameObject().activeSelf());
  // Only the minutes beyond the whole hour count: 67 leaves 7, and 7 x 20 baseGold x 10 is 1400.
  EXPECT_EQ(window->gold, 1400);
  EXPECT_EQ(Obj(*session, "txtGold").GetComponent<engine::Label>()->text, "1.4K");

  Press(*session, "BtnTen");
  EXPECT_EQ(GameVariables::Jewel, 0);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(Obj(*session, "BtnRevice").activeInHierarchy()) << "taken once";
  const double before = GameVariables::Gold;
  for (int i = 0; i < 5 * 60; ++i) session->Step();
  // Ten times 1400. It is a lower bound because the battle may pay gold of its own during these
  // 300 frames.
  EXPECT_GE(GameVariables::Gold - before, 14000.0);

  // Saved once the gold landed, and the time of leaving starts again from the reward.
  engine::SqliteStore store(path);
  game::SavePrefs prefs(store);
  EXPECT_GE(*prefs.GetDouble("Gold"), before + 14000.0);
  EXPECT_EQ(*prefs.GetDouble("Jewel"), 0);
  const auto stamp = session->services().clock->FromBinary(*prefs.GetStamp("OfflineGold"));
  ASSERT_TRUE(stamp);
  EXPECT_LT(std::abs((session->services().clock->Now() - *stamp).TotalMinutes()), 1.0);
}

TEST_F(OfflineSession, WholeHoursAndAStampInTheFutureOfferNothing) {
  // Two hours leave 0 minutes over, and -30 lies ahead of now.
  for (TimeSpan ago : {TimeSpan::FromHours(2), TimeSpan::FromMinutes(-30)}) {
    SCOPED_TRACE(ago.TotalMinutes());
    LeftAgo(ago);
    auto session = Start();
    EXPECT_FALSE(Obj(*session, "BtnRevice").activeInHierarchy());
    // The handler is called directly because the button is hidden: it must refuse by itself.
    Obj(*session, "OfflineGold").GetComponent<game::OfflineGold>()->OnClickRevice();
    EXPECT_FALSE(Obj(*session, "WindowsOffline").activeSelf());
  }
}

}  // namespace
