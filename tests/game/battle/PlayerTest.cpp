#include "platform/anim/SkeletonAnimation.h"
#include "game/battle/BattleFixture.h"

namespace game::testing {
namespace {

class PlayerTest : public BattleFixture {
 protected:
  Player& player() { return *Obj("Player").GetComponent<Player>(); }
  // Gives the standing enemy so much health that nothing here kills it.
  Enemy& Sturdy() {
    enemy()->Init(1e12);
    return *enemy();
  }
  double Dealt(Enemy& e) { return e.fMaxHp - e.fCurrentHp; }
  int ObjectsNamed(const std::string& name) {
    int n = 0;
    for (auto* o : scene().AllObjects())
      if (o->name == name && !o->pendingDestroy()) ++n;
    return n;
  }
};

TEST_F(PlayerTest, ATapOnTheBattlefieldAttacksOnceInItsFirstFrame) {
  Build();
  Enemy& e = Sturdy();
  auto& input = engine::Input::Of(scene());
  input.InjectTouch(0, engine::TouchPhase::Began, Battlefield());
  Frames(1);
  EXPECT_EQ(GameVariables::TapCount, 1);
  EXPECT_EQ(ObjectsNamed("TapEffect"), 1);
  input.InjectTouch(0, engine::TouchPhase::Stationary, Battlefield());
  Frames(10);
  input.InjectTouch(0, engine::TouchPhase::Ended, Battlefield());
  Frames(1);
  EXPECT_EQ(GameVariables::TapCount, 1);
  EXPECT_EQ(player().attacks(), 1);
  EXPECT_GT(Dealt(e), 0);
  // The mouse strikes the same way.
  input.InjectMouse(0, true, Battlefield());
  Frames(1);
  input.InjectMouse(0, false, Battlefield());
  Frames(1);
  EXPECT_EQ(GameVariables::TapCount, 2);
}

TEST_F(PlayerTest, TheReplacementIsHiddenForHalfASecondButTakesTaps) {
  Build();
  Kill();
  Enemy* next = enemy();
  ASSERT_NE(next, nullptr);
  next->Init(1000);
  EXPECT_FALSE(next->gameObject().activeSelf());
  TapAt(Battlefield());
  EXPECT_DOUBLE_EQ(next->fCurrentHp, 999);
  Seconds(0.5);
  EXPECT_TRUE(next->gameObject().activeSelf());
}

TEST_F(PlayerTest, TapsOnHudControlsNeitherStrikeNorCount) {
  // Endless mode shows "fight"; the boss panel's entries show always.
  GameVariables::Wave = 9;
  for (const char* control : {"FightBoss", "UIBoss1"}) {
    SCOPED_TRACE(control);
    Build();
    gc->isModeEndless = true;
    gc->UI_Boss->SetActive(true);
    gc->FightBoss->SetActive(true);
    Sturdy();
    TapAt(PixelOf(Obj(control)));
    EXPECT_EQ(GameVariables::TapCount, 0);
    EXPECT_EQ(player().attacks(), 0);
    EXPECT_TRUE(gc->isBoss || gc->isFight) << "the control itself was pressed";
    TearDown();
    SetUp();
    GameVariables::Wave = 9;
  }
}

TEST_F(PlayerTest, OutsideTheGameStateAPressClosesTheTalkBoxInstead) {
  for (GameState state : {GameState::NullState, GameState::Tutorial}) {
    Build();
    int closed = 0;
    player().talkshow = [&] { ++closed; };
    GameManager::Instance().gameState = state;
    TapAt(Battlefield());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(GameVariables::TapCount, 0);
    EXPECT_EQ(player().attacks(), 0);
    TearDown();
    SetUp();
  }
}

TEST_F(PlayerTest, TheHudSetsTheTutorialStateOnAFirstStart) {
  GameVariables::TutorialIndex = 1;
  Build();
  EXPECT_EQ(GameManager::Instance().gameState, GameState::Tutorial);
}

TEST_F(PlayerTest, TheRobotAttacksEverySixthOrSeventhFrameWithoutCountingTaps) {
  Build();
  Sturdy();
  PlayerProperties::isAuto = true;
  Frames(600);
  EXPECT_GE(player().attacks(), 85);
  EXPECT_LE(player().attacks(), 100);
  TapAt(Battlefield());
  EXPECT_EQ(GameVariables::TapCount, 0) << "touches are ignored while the robot runs";
  const int before = player().attacks();
  player().timeAttack = 0;
  scene().Step(0.3f);
  EXPECT_EQ(player().attacks(), before + 1) << "a long frame still gives one attack";
}

TEST_F(PlayerTest, CriticalThreshold) {
  struct Case {
    float skill, crit;
    int lastCritical;
  };
  const Case cases[] = {{1.0f, 1.0f, 2}, {1.05f, 1.0f, 2}, {1.5f, 1.0f, 3}, {1.0f, 2.0f, 4}};
  for (const Case& c : cases) {
    PlayerProperties::PlayerSkinPercentage[2] = c.skill;
    PlayerProperties::PlayerCritPercent = c.crit;
    EXPECT_TRUE(Player::IsCriticalRoll(c.lastCritical)) << c.skill << " " << c.crit;
    EXPECT_FALSE(Player::IsCriticalRoll(c.lastCritical + 1)) << c.skill << " " << c.crit;
  }
}

TEST_F(PlayerTest, TapDamageAddsTheHeroesShareOnlyWhenTheFactorIsSet) {
  PlayerProperties::PlayerDamage = 10;
  PlayerProperties::PlayerDamagePercent = 2;
  PlayerProperties::PlayerSkinPercentage[4] = 1.5f;
  HeroProperties::HeroUnlock[0] = HeroProperties::HeroUnlock[3] = 1;
  HeroProperties::HeroDamage[0] = 20;
  HeroProperties::HeroDamage[3] = 30;
  HeroProperties::HeroDamage[5] = 1000;  // locked
  EXPECT_DOUBLE_EQ(Player::GetDamagePlayer(), 30);
  EXPECT_EQ(Player::GetDamagePercentDPS(), 0);
  PlayerProperties::PlayerDamagePercentDPS = 0.5f;
  EXPECT_DOUBLE_EQ(Player::GetDamagePercentDPS(), 5);
}

TEST_F(PlayerTest, AttacksCycleFourAnimationsAndThrowBlades) {
  Build();
  Sturdy();
  auto* anim = player().skeletonAnimation.get();
  std::vector<std::string> played;
  for (int i = 0; i < 5; ++i) {
    player().Attack(1);
    played.push_back(std::string(anim->currentAnimation()));
    Frames(1);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"attack_1", "attack_2", "attack_3", "attack_4", "attack_1"}));
  Seconds(0.25);  // past the clip's "attack" event
  EXPECT_EQ(ObjectsNamed("AirBlade"), 1);
  Seconds(1.2);
  EXPECT_EQ(ObjectsNamed("AirBlade"), 0);
  EXPECT_EQ(anim->currentAnimation(), "dung im");
}

TEST_F(PlayerTest, SkillOneGrowsStrikesTenfoldAndShrinks) {
  Build();
  Enemy& e = Sturdy();
  player().PlaySkin1();
  EXPECT_EQ(player().transform().localScale(), glm::vec3(3.0f));
  EXPECT_TRUE(player().SkillActive[0]);
  Seconds(0.15);
  EXPECT_DOUBLE_EQ(Dealt(e), 10);
  Seconds(1.0);
  EXPECT_EQ(player().transform().localScale(), glm::vec3(1.0f));
  EXPECT_FALSE(player().SkillActive[0]);
}

TEST_F(PlayerTest, SkillTwoCloneStrikes260TimesThenGoes) {
  Build();
  Enemy& e = Sturdy();
  const float y = player().transform().position().y;
  player().PlaySkin2();
  Seconds(0.3);
  ASSERT_EQ(ObjectsNamed("PlayerClone"), 1);
  EXPECT_NEAR(scene().Find("PlayerClone")->transform().position().y, y + 1, 1e-4);
  Seconds(20);
  EXPECT_EQ(ObjectsNamed("PlayerClone"), 1);
  EXPECT_TRUE(player().SkillActive[1]);
  // 0.25 s, then 260 waits of 0.095 s, each ending on a frame: 0.1 s at 60 frames a second.
  Seconds(7);
  EXPECT_EQ(ObjectsNamed("PlayerClone"), 0);
  EXPECT_FALSE(player().SkillActive[1]);
  EXPECT_DOUBLE_EQ(Dealt(e), 260);
  EXPECT_EQ(player().attacks(), 0) << "the clone does not tap";
}

TEST_F(PlayerTest, TimedSkillsRaiseTheirMultiplierForThirtySeconds) {
  struct Case {
    int skill;
    const char* aura;
    float during;
  };
  const Case cases[] = {{3, "BuffBlue", 1.05f}, {4, nullptr, 1.2f}, {5, "BuffRed", 1.05f}, {6, "BuffYellow", 1.05f}};
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skill);
    const auto k = static_cast<size_t>(c.skill - 1);
    switch (c.skill) {
      case 3: player().PlaySkin3(); break;
      case 4: player().PlaySkin4(); break;
      case 5: player().PlaySkin5(); break;
      default: player().PlaySkin6(); break;
    }
    Seconds(29);
    EXPECT_FLOAT_EQ(PlayerProperties::PlayerSkinPercentage[k], c.during);
    EXPECT_TRUE(player().SkillActive[k]);
    engine::GameObject* aura = c.aura ? player().gameObject().FindChild(c.aura) : nullptr;
    if (aura) {
      EXPECT_TRUE(aura->activeSelf());
    }
    Seconds(1.5);
    EXPECT_EQ(PlayerProperties::PlayerSkinPercentage[k], 1.0f);
    EXPECT_FALSE(player().SkillActive[k]);
    if (aura) {
      EXPECT_FALSE(aura->activeSelf());
    }
  }
}

TEST_F(PlayerTest, LevelUpEffectShowsAboveTheCharacterBriefly) {
  Build();
  player().StartRoutine(player().Buff_Level());
  engine::GameObject* buff = player().gameObject().FindChild("BuffLevel");
  ASSERT_NE(buff, nullptr);
  EXPECT_EQ(buff->transform().localPosition(), glm::vec3(0.0f, 0.75f, 0.0f));
  Seconds(0.6);
  EXPECT_EQ(player().gameObject().FindChild("BuffLevel"), nullptr);
}

}  // namespace
}  // namespace game::testing
