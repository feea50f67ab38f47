#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/battle/Coin.h"
#include "game/battle/HP.h"
#include "game/battle/Soul.h"
#include "game/battle/SoulMessage.h"
#include "game/content/PickupTemplates.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Random.h"
#include "platform/services/RecordingNative.h"
#include "platform/services/Services.h"
#include "platform/services/SilentAudio.h"
#include "platform/store/MemoryStore.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// A battlefield with the three HUD counters and the pick-up templates.
class PickupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameVariables::ResetToDefaults();
    HeroProperties::ResetToDefaults();
    EventManager::ClearAll();
    coinEvents = diamondEvents = soulEvents = 0;
    isSoul.clear();
    EventManager::IncreaseCoinListener.Subscribe(engine::HandlerKey::Tagged(this, 1), [this] { ++coinEvents; });
    EventManager::IncreaseDiamondListener.Subscribe(engine::HandlerKey::Tagged(this, 2), [this] { ++diamondEvents; });
    EventManager::IncreaseSoulListener.Subscribe(engine::HandlerKey::Tagged(this, 3), [this] { ++soulEvents; });
    EventManager::IsSoulListener.Subscribe(engine::HandlerKey::Tagged(this, 4), [this](bool enough) {
      isSoul.push_back(enough);
    });
    RegisterPickupTemplates(scene);
    const glm::vec3 counters[3] = {{-2.0f, 4.5f, 0.0f}, {0.0f, 4.5f, 0.0f}, {2.0f, 4.5f, 0.0f}};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject& a = scene.CreateObject("Counter" + std::to_string(i));
      a.transform().SetLocalPosition(counters[i]);
      anchors[i] = &a;
    }
    enemyAnchor = &scene.CreateObject("TransformEnemy");
    enemyAnchor->transform().SetLocalPosition({0.0f, -1.0f, 0.0f});
  }
  void TearDown() override {
    EventManager::ClearAll();
    GameVariables::ResetToDefaults();
    HeroProperties::ResetToDefaults();
  }

  void StepFor(double seconds) {
    const double end = scene.time() + seconds;
    while (scene.time() < end - 1e-9) scene.Step(1.0f / 60.0f);
  }

  Coin& SpawnCoin(int id, glm::vec3 at = {0.0f, 2.0f, 0.0f}) {
    auto& coin = *scene.Instantiate("Coin", at).GetComponent<Coin>();
    coin.id = id;
    for (int i = 0; i < 3; ++i) coin.TransTarget[i] = anchors[i];
    return coin;
  }

  Soul& SpawnSoul(int hero, int number) {
    auto& soul = *scene.Instantiate("Soul", enemyAnchor->transform().position() + glm::vec3(0, 3, 0))
                      .GetComponent<Soul>();
    soul.ID = hero;
    soul.Number = number;
    soul.Target = enemyAnchor;
    return soul;
  }

  engine::FakeClock clock;
  engine::Random random{7};
  engine::SilentAudio audio;
  engine::LocalAds ads;
  engine::RecordingNative native;
  engine::MemoryStore store;
  engine::Services services{&clock, &random, &audio, &ads, &native, &store};
  engine::Scene scene{&services};
  engine::GameObject* anchors[3] = {};
  engine::GameObject* enemyAnchor = nullptr;
  int coinEvents = 0, diamondEvents = 0, soulEvents = 0;
  std::vector<bool> isSoul;
};

TEST_F(PickupTest, CoinPaysOnArrivalAndNotBefore) {
  struct Case {
    const char* name;
    int id;
    int jewel;
    double gold;
    int diamond;
    float goldPercent;
    double wantJewel, wantGold, wantDiamond;
    int wantCoinEvents, wantDiamondEvents;
  };
  const Case cases[] = {
      {"gold with its multiplier", Coin::kGold, 0, 10, 0, 1.5f, 0, 15, 0, 1, 0},
      {"no gold, no gold event", Coin::kGold, 0, 0, 0, 1.0f, 0, 0, 0, 0, 0},
      {"jewel fires nothing", Coin::kJewel, 3, 0, 0, 1.0f, 3, 0, 0, 0, 0},
      {"diamond", Coin::kDiamond, 0, 0, 2, 1.0f, 0, 0, 2, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    GameVariables::IncreaseGoldPercent = c.goldPercent;
    Coin& coin = SpawnCoin(c.id);
    coin.JewelNumber = c.jewel;
    coin.GoldNumber = c.gold;
    coin.DiamondNumber = c.diamond;
    engine::ObjectRef<Coin> ref(coin);

    // The shortest rest (1.5 s) and flight (0.8 s): nothing is paid before 2.3 s.
    StepFor(2.25);
    ASSERT_TRUE(ref);
    EXPECT_EQ(GameVariables::Jewel + GameVariables::Gold + GameVariables::Diamond, 0);
    EXPECT_EQ(coinEvents + diamondEvents, 0);

    StepFor(1.6);  // past the longest rest and flight
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameVariables::Jewel, c.wantJewel);
    EXPECT_EQ(GameVariables::Gold, c.wantGold);
    EXPECT_EQ(GameVariables::Diamond, c.wantDiamond);
    EXPECT_EQ(coinEvents, c.wantCoinEvents);
    EXPECT_EQ(diamondEvents, c.wantDiamondEvents);
    EXPECT_EQ(soulEvents, 0);
  }
}

TEST_F(PickupTest, CoinFliesToItsCounterAndPulsesIt) {
  for (int id : {Coin::kJewel, Coin::kGold, Coin::kDiamond}) {
    SCOPED_TRACE(id);
    Coin& coin = SpawnCoin(id, {1.0f, 2.95f, 0.0f});  // the flat path
    coin.GoldNumber = 1;
    engine::ObjectRef<Coin> ref(coin);
    EXPECT_EQ(scene.FindObjectOfType<engine::SpriteRenderer>()->sprite, std::string(Coin::kSprites[1]));
    glm::vec3 last{};
    while (ref) {
      last = ref->transform().position();
      scene.Step(1.0f / 60.0f);
    }
    // Its last frame in the air was next to the counter.
    EXPECT_LT(glm::distance(last, anchors[id]->transform().position()), 0.6f);
    StepFor(0.2);
    EXPECT_EQ(anchors[id]->transform().localScale(), glm::vec3(1.0f));
  }
  EXPECT_EQ(GameVariables::Gold, 3);
}

TEST_F(PickupTest, CoinWearsTheSpriteOfItsCurrency) {
  Coin& coin = SpawnCoin(Coin::kDiamond);
  scene.Step(1.0f / 60.0f);
  EXPECT_EQ(coin.gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "pickup_crystal");
}

TEST_F(PickupTest, PickupGoneBeforeArrivalPaysNothing) {
  Coin& coin = SpawnCoin(Coin::kGold);
  coin.GoldNumber = 100;
  Soul& soul = SpawnSoul(0, 5);
  StepFor(0.5);
  scene.Destroy(coin.gameObject());
  scene.Destroy(soul.gameObject());
  StepFor(5);
  EXPECT_EQ(GameVariables::Gold, 0);
  EXPECT_EQ(HeroProperties::HeroSoul[0], 0);
  EXPECT_EQ(coinEvents + soulEvents, 0);
}

TEST_F(PickupTest, SoulPaysWhereItLiesAndShowsItsMessage) {
  Soul& soul = SpawnSoul(0, 10);
  engine::ObjectRef<Soul> ref(soul);
  StepFor(0.95);  // the shortest rest is 1 s
  ASSERT_TRUE(ref);
  EXPECT_EQ(HeroProperties::HeroSoul[0], 0);
  EXPECT_EQ(soulEvents, 0);

  const glm::vec3 lying = ref->transform().position();
  SoulMessage* message = nullptr;
  while (ref && scene.time() < 4) {
    scene.Step(1.0f / 60.0f);
    message = scene.FindObjectOfType<SoulMessage>();
  }
  EXPECT_FALSE(ref);
  EXPECT_EQ(HeroProperties::HeroSoul[0], 10);
  EXPECT_EQ(soulEvents, 1);
  EXPECT_EQ(coinEvents + diamondEvents, 0);
  // It never flew to a counter.
  for (auto* a : anchors) EXPECT_GT(glm::distance(lying, a->transform().position()), 2.0f);

  ASSERT_NE(message, nullptr);
  const glm::vec3 at = message->transform().position();
  EXPECT_EQ(at, enemyAnchor->transform().position() + glm::vec3(-1, 2, 0));
  scene.Step(1.0f / 60.0f);  // its first frame fills it in
  EXPECT_EQ(message->TxtMessage->text, "+10 " + HeroProperties::Name[0] + " Soul");
  EXPECT_EQ(message->IconSoul->sprite, HeroProperties::SoulName[0]);

  engine::ObjectRef<SoulMessage> shown(message);
  StepFor(1.0);
  ASSERT_TRUE(shown);
  EXPECT_NEAR(shown->transform().position().y, at.y + 1.0f, 0.05f);  // risen after its pause
  StepFor(0.3);
  EXPECT_FALSE(shown);  // gone 1.25 s after it came
}

TEST_F(PickupTest, TouchedSoulTellsWhetherTheHeroHasEnoughAndPaysNothing) {
  HeroProperties::HeroSoul[3] = 10;
  Soul& rich = SpawnSoul(3, 1);
  Soul& poor = SpawnSoul(4, 1);
  scene.Step(1.0f / 60.0f);
  rich.IsSoul();
  poor.IsSoul();
  StepFor(4);
  EXPECT_EQ(isSoul, (std::vector<bool>{true, false}));
  EXPECT_EQ(HeroProperties::HeroSoul[3], 10);
  EXPECT_EQ(HeroProperties::HeroSoul[4], 0);
  EXPECT_EQ(soulEvents, 0);
  EXPECT_EQ(scene.FindObjectOfType<Soul>(), nullptr);
}

TEST_F(PickupTest, FloatingNumberShowsTheDamageThenGoes) {
  auto& hp = *scene.Instantiate("HP", glm::vec3(0.0f, 0.0f, 0.0f)).GetComponent<HP>();
  hp.fHP = 1234.5;
  engine::ObjectRef<HP> ref(hp);
  scene.Step(1.0f / 60.0f);
  EXPECT_EQ(hp.TxtHP->text, "1.23K");
  StepFor(0.9);
  ASSERT_TRUE(ref);
  EXPECT_GT(ref->transform().position().y, 1.5f);
  StepFor(0.2);
  EXPECT_FALSE(ref);
}

// The number is drawn by one clock; it must write, frame for frame, exactly what four joined
// tweens wrote: grow to 1.5 in 0.5 s, rise 2 linearly, shrink to 1 and fade with InBack in 1 s.
TEST_F(PickupTest, FloatingNumberMovesExactlyAsItsFourJoinedTweens) {
  for (const float frame : {1.0f / 60.0f, 0.05f, 0.3f, 0.7f}) {
    SCOPED_TRACE(frame);
    const glm::vec3 at(0.7f, -1.3f, 0.0f);
    engine::GameObject& number = scene.Instantiate(PickupTemplates::kTapNumber, at);
    number.transform().SetLocalScale(glm::vec3(0.9f));
    engine::ObjectRef<HP> ref(*number.GetComponent<HP>());
    engine::GameObject& twin = scene.CreateObject("Twin");
    twin.transform().SetLocalPosition(at);
    twin.transform().SetLocalScale(glm::vec3(0.9f));
    auto& twinLabel = twin.AddComponent<engine::Label>();
    twinLabel.color = number.GetComponent<engine::Label>()->color;
    bool twinDone = false;
    engine::Tweens::Sequence(twin)
        .Append(engine::Tweens::Scale(twin, glm::vec3(1.5f), 0.5f))
        .Join(engine::Tweens::Move(twin, at + glm::vec3(0.0f, 2.0f, 0.0f), 1.0f).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::Scale(twin, glm::vec3(1.0f), 1.0f))
        .Join(engine::Tweens::Fade(twin, 0.0f, 1.0f).SetEase(engine::Ease::InBack))
        .OnComplete([&twinDone] { twinDone = true; });
    int frames = 0;
    while (ref && frames < 200) {
      scene.Step(frame);
      ++frames;
      EXPECT_EQ(twinDone, !ref);  // both end in the same frame
      if (!ref) break;
      EXPECT_EQ(number.transform().position(), twin.transform().position());
      EXPECT_EQ(number.transform().localScale(), twin.transform().localScale());
      EXPECT_EQ(number.GetComponent<engine::Label>()->color.a, twinLabel.color.a);
    }
    EXPECT_FALSE(ref);
    scene.Destroy(twin);
    scene.Step(frame);
  }
}

}  // namespace
}  // namespace game
