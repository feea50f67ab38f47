/*
 * Follows the reward for time away from the game, from a stored stamp to the coins that pay it
 * out. A stamp is written, the fake clock moves on, and enabling the OfflineGold object measures
 * the absence and shows or hides the button. Pressing the button opens the window; its reward
 * buttons take Jewel at once, but the coins appear only after the window has closed. Frames must
 * therefore be stepped between a click and the check of its payout.
 */
#include "PersistFixture.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/Index.h"
#include "game/persistence/OfflineGold.h"
#include "game/persistence/SavePrefs.h"
#include "game/persistence/WindowsOffline.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/StoreError.h"

using namespace game;
using engine::TimeSpan;
using GV = GameVariables;

namespace {

class OfflineTest : public PersistTest {
 protected:
  void SetUp() override {
    PersistTest::SetUp();
    StartGame(store);
    auto& s = *scene;
    s.templates().Register({"Coin", [](engine::GameObject& o) { o.AddComponent<Coin>(); }});

    // The battle controller stays inactive: only its gold value and HUD targets are read.
    auto& gcObj = s.CreateObject("GameController");
    gcObj.SetActive(false);
    controller = &gcObj.AddComponent<GameController>();
    // The expected amounts rest on this value: with 20 here, 7 counted minutes show as 1400 in the
    // window.
    controller->baseGold = 20;
    controller->_TransTarget[Coin::kGold] = s.CreateObject("TxtGold");

    auto& windowObj = s.CreateObject("WindowsOffline");
    // Inactive from the start, so that an active window later proves that a press opened it.
    windowObj.SetActive(false);
    window = &windowObj.AddComponent<WindowsOffline>();
    window->_gamecontroller = controller;
    auto& content = s.CreateObject("Content", &windowObj);
    window->Content = content;
    window->txtGold = s.CreateObject("txtGold", &content).AddComponent<engine::Label>();
    window->Up_2 = s.CreateObject("Up_2", &content).AddComponent<engine::SpriteRenderer>();
    window->Down_2 = s.CreateObject("Down_2", &content).AddComponent<engine::SpriteRenderer>();
    window->Up_10 = s.CreateObject("Up_10", &content).AddComponent<engine::SpriteRenderer>();
    window->Down_10 = s.CreateObject("Down_10", &content).AddComponent<engine::SpriteRenderer>();
    // Button 1 is free and pays the amount once, button 2 takes 50 Jewel and pays it twice, button
    // 3 takes 150 and pays it ten times. The lambda's reference is to the scene's object, not to
    // the loop's local name, so it stays valid after the turn ends.
    for (int i = 1; i <= 3; ++i) {
      auto& b = s.CreateObject("Reward" + std::to_string(i), &content);
      b.AddComponent<Index>().index = i;
      rewards[i] = &b.AddComponent<engine::Button>();
      rewards[i]->onClick = [this, &b] { window->OnClickRevice(b); };
    }
    close = &s.CreateObject("BtnClose", &content).AddComponent<engine::Button>();
    close->onClick = [this] { window->OnClickClose(); };

    button = &s.CreateObject("BtnRevice");
    offlineObj = &s.CreateObject("OfflineGold");
    // Switched off before the component is added, so nothing is measured until a test has prepared
    // the stamp and the clock.
    offlineObj->SetActive(false);
    offline = &offlineObj->AddComponent<OfflineGold>();
    offline->_gamecontroller = controller;
    offline->WindowsOffline = windowObj;
    offline->BtnRevice = *button;
    // The resting place of the slide-in: enabling puts x at 0, and the animation brings it back to
    // 3.
    offlineObj->transform().SetLocalX(3);
  }

  // The game was left `away` ago; the button measures as it is enabled.
  void LeftAgo(TimeSpan away) {
    // The order matters: the stamp takes the time before the clock moves, and enabling comes last
    // because it triggers the measurement. An object that is already active has to be switched off
    // first, or nothing is measured anew.
    SavePrefs(store).SetStamp("OfflineGold", clock.Now().ToBinary());
    clock.Advance(away);
    offlineObj->SetActive(true);
  }
  // Twenty frames are a third of a second, enough for the window to finish opening or closing.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene->Step(1.0f / 60);
  }
  std::vector<Coin*> Coins() const {
    std::vector<Coin*> out;
    for (auto* o : scene->AllObjects())
      if (auto* c = o->GetComponent<Coin>(); c && !o->pendingDestroy()) out.push_back(c);
    return out;
  }
  double CoinGold() const {
    double sum = 0;
    for (auto* c : Coins()) sum += c->GoldNumber;
    return sum;
  }

  engine::MemoryStore store;
  GameController* controller = nullptr;
  WindowsOffline* window = nullptr;
  // Subscripted by the button's Index value, 1 to 3; slot 0 stays null.
  engine::Button* rewards[4] = {};
  engine::Button* close = nullptr;
  engine::GameObject* button = nullptr;
  engine::GameObject* offlineObj = nullptr;
  OfflineGold* offline = nullptr;
};

// Whole hours are dropped and only the minutes left over count: 125 minutes give 5, and exactly 2
// hours give 0, which hides the button. Seconds are cut off, not rounded, so 59:59 stays 59.
TEST_F(OfflineTest, MinutesWithinTheHourDecide) {
  struct Case {
    TimeSpan away;
    int minutes;
  };
  const Case cases[] = {
      {TimeSpan::FromHours(1), 0},
      {TimeSpan::FromHours(2), 0},
      {TimeSpan::FromSeconds(59 * 60 + 59), 59},
      {TimeSpan::FromMinutes(125), 5},
      {TimeSpan::FromMinutes(67), 7},
      {TimeSpan::FromMinutes(-10), -10},  // the clock was set back
      {TimeSpan::FromDays(3) + TimeSpan::FromMinutes(1), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.away.TotalMinutes());
    offlineObj->SetActive(false);
    // Shown beforehand, so a hidden button afterwards is the work of the measurement.
    button->SetActive(true);
    LeftAgo(c.away);
    EXPECT_EQ(offline->minutes(), c.minutes);
    EXPECT_EQ(button->activeSelf(), c.minutes > 0);
    // Called even when the button is hidden: the handler itself must refuse to open the window for
    // zero or negative minutes.
    offline->OnClickRevice();
    EXPECT_EQ(window->gameObject().activeSelf(), c.minutes > 0);
    window->gameObject().SetActive(false);
  }
}

TEST_F(OfflineTest, NoStampLeavesTheButtonAsItIs) {
  for (bool shown : {true, false}) {
    offlineObj->SetActive(false);
    button->SetActive(shown);
    offlineObj->SetActive(true);
    EXPECT_EQ(button->activeSelf(), shown);
  }
  // Nothing was measured, so there is nothing to offer and the window stays shut.
  offline->OnClickRevice();
  EXPECT_FALSE(window->gameObject().activeSelf());
}

// 67 minutes count as 7, worth 1400. The third button takes 150 of the 200 Jewel and pays 14000,
// split into 20 coins of 700.
TEST_F(OfflineTest, TenTimesForOneHundredFiftyJewel) {
  GV::Jewel = 200;
  LeftAgo(TimeSpan::FromMinutes(67));
  EXPECT_EQ(offlineObj->transform().localPosition().x, 0);  // slides in from x 0
  Frames(70);
  EXPECT_FLOAT_EQ(offlineObj->transform().localPosition().x, 3);

  offline->OnClickRevice();
  ASSERT_TRUE(window->gameObject().activeSelf());
  EXPECT_EQ(window->gold, 1400);
  EXPECT_EQ(window->txtGold->text, "1.4K");
  EXPECT_EQ(window->Up_2->sprite, "ui_btn_buy_normal");
  EXPECT_EQ(window->Down_10->sprite, "ui_btn_buy_activity");
  Frames(20);
  EXPECT_FLOAT_EQ(window->Content->transform().localScale().x, 1);

  EXPECT_TRUE(rewards[3]->Click());
  EXPECT_EQ(GV::Jewel, 50);
  EXPECT_TRUE(Coins().empty());  // paid when the window has closed
  Frames(20);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_FALSE(button->activeSelf());
  const auto coins = Coins();
  ASSERT_EQ(coins.size(), 20u);
  for (auto* c : coins) {
    EXPECT_EQ(c->id, Coin::kGold);
    EXPECT_EQ(c->GoldNumber, 700);
    EXPECT_EQ(c->TransTarget[Coin::kGold].get(), controller->_TransTarget[Coin::kGold].get());
  }
  EXPECT_FLOAT_EQ(window->Content->transform().localScale().x, 1);
}

TEST_F(OfflineTest, SecondPressDuringTheCloseNeitherPaysNorChargesAgain) {
  GV::Jewel = 500;
  for (int pressed : {1, 2}) {
    SCOPED_TRACE(pressed);
    offlineObj->SetActive(false);
    LeftAgo(TimeSpan::FromMinutes(7));  // a reward is taken once per measurement
    offline->OnClickRevice();
    Frames(20);
    const double jewel = GV::Jewel;
    rewards[pressed]->Click();
    // Five frames leave the window still closing. The same reward, the free one and the close
    // button are then all pressed, and none may add to the first press.
    Frames(5);
    rewards[pressed]->Click();
    rewards[1]->Click();
    close->Click();
    Frames(20);
    EXPECT_EQ(GV::Jewel, jewel - (pressed == 2 ? 50 : 0));
    EXPECT_EQ(CoinGold(), 1400.0 * pressed);
    // Clears this round's coins so that the next sum starts from zero; Destroy only marks them,
    // and the flush removes them.
    for (auto* c : Coins()) scene->Destroy(c->gameObject());
    scene->FlushDestroys();
  }
}

TEST_F(OfflineTest, TooLittleJewelDoesNothingAndCloseKeepsTheButton) {
  // One short of the cheaper price, so both paid buttons show as disabled, and clicking them must
  // not even start the close.
  GV::Jewel = 49;
  LeftAgo(TimeSpan::FromMinutes(7));
  offline->OnClickRevice();
  EXPECT_EQ(window->Up_2->sprite, "ui_btn_disabled");
  EXPECT_EQ(window->Down_10->sprite, "ui_btn_disabled");
  Frames(20);
  rewards[2]->Click();
  rewards[3]->Click();
  Frames(20);
  EXPECT_EQ(GV::Jewel, 49);
  EXPECT_TRUE(window->gameObject().activeSelf());
  EXPECT_FALSE(window->closing());

  close->Click();
  Frames(20);
  EXPECT_FALSE(window->gameObject().activeSelf());
  // Closing without taking a reward leaves it on offer.
  EXPECT_TRUE(button->activeSelf());
  EXPECT_TRUE(Coins().empty());
}

TEST_F(OfflineTest, VipFactorOncePerOpening) {
  GV::Vip = 1;
  GV::VipProperty[0] = 10;
  LeftAgo(TimeSpan::FromMinutes(7));
  // The factor is worked out in float and then widened, because the exact comparison below would
  // fail against a plain double 1.1.
  const double expected = 1400.0 * static_cast<double>(10.0f / 100.0f + 1.0f);
  // The second opening must show about 1540 again; a factor applied to the already raised amount
  // would give about 1694.
  for (int opening = 0; opening < 2; ++opening) {
    offline->OnClickRevice();
    EXPECT_EQ(window->gold, expected);
    Frames(20);
    close->Click();
    Frames(20);
  }
  GV::Vip = 0;  // entry 0 counts only with a VIP tier
  offline->OnClickRevice();
  EXPECT_EQ(window->gold, 1400);
}

TEST_F(OfflineTest, ResumeMeasuresTheAbsenceSinceThePause) {
  offlineObj->SetActive(true);
  scene->ApplicationPause(true);  // the game stamps the time of leaving
  clock.Advance(TimeSpan::FromMinutes(3));
  scene->ApplicationPause(false);
  EXPECT_EQ(offline->minutes(), 3);
  EXPECT_TRUE(button->activeSelf());
  scene->ApplicationPause(true);
  // A full hour leaves 0 minutes, so the button shown after the first return is hidden again.
  clock.Advance(TimeSpan::FromMinutes(60));
  scene->ApplicationPause(false);
  EXPECT_FALSE(button->activeSelf());
}

// A store that fails whenever the time of leaving is asked for.
class UnreadableStamp : public engine::MemoryStore {
 protected:
  engine::ValueKind DoKindOf(std::string_view key) const override {
    // Only the stamp's key fails; other keys are answered as usual.
    if (key == "OfflineGold") throw engine::StoreError(engine::StoreErrorKind::Io, "disk I/O error");
    return MemoryStore::DoKindOf(key);
  }
};

TEST_F(OfflineTest, AStoreErrorWhileMeasuringIsToldOnceAndOffersNothing) {
  UnreadableStamp broken;
  // The scene keeps a pointer to services, so the swap takes effect without a new start.
  services.store = &broken;
  button->SetActive(true);
  offlineObj->SetActive(true);
  EXPECT_FALSE(button->activeSelf());
  ASSERT_EQ(native.alerts.size(), 1u);
  EXPECT_NE(native.alerts[0].message.find("disk I/O error"), std::string::npos);
  offline->OnClickRevice();
  EXPECT_FALSE(window->gameObject().activeSelf());
  scene->ApplicationPause(false);  // a return from the background measures again
  EXPECT_FALSE(button->activeSelf());
  EXPECT_EQ(native.alerts.size(), 1u) << "told once";
  // The broken store is a local that dies with this test body, while the scene lives until
  // TearDown, so the pointer is put back first.
  services.store = &store;
}

}  // namespace
