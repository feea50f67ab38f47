// Heroes on the field: their hits, their cadence, the ultimate icon and the rank badges.
#include "HeroField.h"

#include "game/battle/Projectile.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Button.h"

#include <vector>

namespace game::testing {
namespace {

// Puts real heroes on a bare field and steps time to check hits, attack rhythm, ultimate, badges
// and level refresh. Field unlocks and places a hero, StandEnemy gives it a target, and Run
// advances the scene in frames of a sixtieth of a second. Damage is read as the health that the
// enemy has lost. Waits are chosen to end between two attacks, so that counts do not depend on one
// frame.
class HeroBattle : public HeroField {};

// A relative tolerance for large values, with a small fixed part so that an expected value near
// zero still has some room.
double Near(double expected) { return expected * 1e-9 + 1e-9; }

// Level 10 reaches the first skill entry (hero 3: +100 % own damage); one item adds 0.5.
TEST_F(HeroBattle, MeleeAndRangedHitsEqualTheHeroDamageWithEveryFactor) {
  for (int hero : {3, 5}) {  // melee, ranged
    SCOPED_TRACE(hero);
    HeroProperties::ResetToDefaults();
    HeroProperties::HeroItem[static_cast<size_t>(hero)] = 1;
    Enemy& enemy = StandEnemy();
    Hero& h = Field(hero, 10);
    // The table holds percentages: 100 becomes 1.0, so hero 3 reaches a factor of 1 + 1 + 0.5 =
    // 2.5.
    const float skill = HeroProperties::HeroSkillProperty[static_cast<size_t>(hero)][0][2] / 100.0f;
    // The factors are added in float and widened afterwards. The tolerance is finer than float
    // precision, so the rounding has to match that of the game.
    const double expected = HeroProperties::DamageAtLevel(hero, 10) * static_cast<double>(1.0f + skill + 0.5f);
    // Checks the formula before any blow falls, so a later failure points to the hit and not to
    // the damage value.
    ASSERT_NEAR(HeroProperties::GetDamageOfHero(hero), expected, Near(expected));

    Run(7.0);  // first attack at 5 s; a shot needs well under 2 s to land
    EXPECT_EQ(h._iCountAttack, 1);
    EXPECT_NEAR(Lost(enemy), expected, Near(expected));
    // Both must leave before the next hero arrives, and the extra frame lets the scene carry out
    // the removal.
    scene.Destroy(enemy.gameObject());
    scene.Destroy(h.gameObject());
    Run(kFrame);
  }
}

TEST_F(HeroBattle, AttacksEveryFiveSecondsOrFasterWithTheSpeedSkill) {
  struct Case {
    float skillFactor;
    std::vector<int> countAt;  // finished attacks at 4.9, 5.7, 8.2 and 10.7 s
  };
  // With factor 1 attacks start at 5 and 10 s. With factor 2 the first still comes at 5 s and the
  // next follow every 2.5 s, at 7.5 and 10 s, which gives the counts 0, 1, 2, 3.
  const Case cases[] = {{1.0f, {0, 1, 1, 2}}, {2.0f, {0, 1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skillFactor);
    PlayerProperties::PlayerSkinPercentage[3] = c.skillFactor;
    Hero& h = Field(4);  // melee, and no enemy stands: the attack still plays and counts
    const double start = scene.time();
    std::vector<int> counts;
    for (double at : {4.9, 5.7, 8.2, 10.7}) {
      // Scene time runs on from case to case, so each wait is worked out from the start of this
      // case.
      Run(start + at - scene.time());
      counts.push_back(h._iCountAttack);
    }
    EXPECT_EQ(counts, c.countAt);
    scene.Destroy(h.gameObject());
    Run(kFrame);
  }
}

TEST_F(HeroBattle, TwentyAttacksOfferTheUltimateAndTappingItFiresIt) {
  Enemy& enemy = StandEnemy();
  Hero& h = Field(3);
  engine::GameObject& icon = *h.IconUltimate.get();
  // The 19th attack starts at 95 s and is finished by 96 s. Five more seconds bring the 20th,
  // which makes the icon appear.
  Run(5.0 * 19 + 1.0);
  EXPECT_EQ(h._iCountAttack, 19);
  EXPECT_FALSE(icon.activeSelf());
  Run(5.0);
  EXPECT_EQ(h._iCountAttack, 20);
  ASSERT_TRUE(icon.activeSelf());

  // Separates the damage of the ultimate, twice a normal hit, from the twenty attacks before it.
  const double before = Lost(enemy);
  ASSERT_TRUE(icon.GetComponent<engine::Button>()->Click());
  EXPECT_FALSE(icon.activeSelf());
  EXPECT_TRUE(h._bUltimate);
  EXPECT_EQ(h.skeletonAnimation->currentAnimation(), "ulti");
  // Long enough for the ultimate to finish and short enough to end before the next ordinary
  // attack, which would spoil both the count and the damage.
  Run(2.0);
  EXPECT_FALSE(h._bUltimate);
  EXPECT_EQ(h._iCountAttack, 0);
  EXPECT_EQ(h.skeletonAnimation->currentAnimation(), "dung im");
  EXPECT_NEAR(Lost(enemy) - before, 2 * HeroProperties::GetDamageOfHero(3), 1e-6);
}

TEST_F(HeroBattle, TutorialOffersTheUltimateAfterTwoAttacksOnItsOwnLayer) {
  GameVariables::TutorialIndex = 7;
  int opened = 0, closed = 0;
  EventManager::OpenTutorialListener.Subscribe(engine::HandlerKey::Tagged(&opened), [&] { ++opened; });
  EventManager::CloseTutorialListener.Subscribe(engine::HandlerKey::Tagged(&closed), [&] { ++closed; });
  Hero& h = Field(3);
  engine::GameObject& icon = *h.IconUltimate.get();
  // Six seconds hold one attack and eleven hold two, so the icon has to stay hidden at the first
  // check and show at the second.
  Run(6.0);
  EXPECT_FALSE(icon.activeSelf());
  Run(5.0);
  ASSERT_TRUE(icon.activeSelf());
  EXPECT_EQ(icon.layer, engine::Layers::Tutorial);
  EXPECT_GE(opened, 1);
  icon.GetComponent<engine::Button>()->Click();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(icon.layer, engine::Layers::Default);
}

TEST_F(HeroBattle, RankBadgesFollowTheArmyRankAndIgnoreOddRanks) {
  Hero& h = Field(6);
  auto shown = [&] {
    return std::vector<bool>{h.BlueRank->activeSelf(), h.GreenRank->activeSelf(), h.PurpleRank->activeSelf(),
                             h.OrangeRank->activeSelf()};
  };
  // The order matters: rank 9 changes nothing, so it expects the orange badge left by rank 5 in
  // the row before it.
  const std::pair<int, std::vector<bool>> cases[] = {
      {2, {false, true, false, false}}, {3, {true, false, false, false}}, {4, {false, false, true, false}},
      {5, {false, false, false, true}}, {9, {false, false, false, true}},  // unchanged
      {1, {false, false, false, false}}, {0, {false, false, false, false}}};
  for (const auto& [rank, badges] : cases) {
    SCOPED_TRACE(rank);
    HeroProperties::HeroArmyRank[6] = rank;
    EventManager::FireHeroArmyRankListener();
    EXPECT_EQ(shown(), badges);
  }
}

TEST_F(HeroBattle, AnyLevelUpRefreshesEveryHeroOnTheField) {
  Hero& a = Field(3, 5);
  Field(9, 7);
  HeroProperties::HeroLevel[3] = 6;
  HeroProperties::HeroDamage[9] = 0;  // stale value the refresh must rebuild
  // Hero 17 is not on the field, yet heroes 3 and 9 both have to rebuild their values.
  EventManager::FireHeroLevelUpListener(17);
  EXPECT_EQ(HeroProperties::HeroDamage[3], HeroProperties::DamageAtLevel(3, 6));
  EXPECT_EQ(HeroProperties::HeroPrice[3], HeroProperties::PriceAtLevel(3, 6));
  EXPECT_EQ(HeroProperties::HeroDamage[9], HeroProperties::DamageAtLevel(9, 7));
  scene.Destroy(a.gameObject());
  Run(kFrame);
  // The level rises to 8, but with hero 3 gone its stored damage has to stay at the level 6 value.
  HeroProperties::HeroLevel[3] = 8;
  EventManager::FireHeroLevelUpListener(3);  // a removed hero listens no more
  EXPECT_EQ(HeroProperties::HeroDamage[3], HeroProperties::DamageAtLevel(3, 6));
}

}  // namespace
}  // namespace game::testing
