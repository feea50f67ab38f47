// Shots and ultimates: flight times, hits on contact and at the end of a flight, removal.
#include "HeroField.h"

#include "game/battle/Projectile.h"
#include "game/battle/ProjectileUltimate.h"

namespace game::testing {
namespace {

class Projectiles : public HeroField {
 protected:
  engine::GameObject& Shoot(int hero, glm::vec3 from) {
    engine::GameObject& shot = scene.Instantiate(HeroTemplates::Shot(hero), from, 0.0f);
    auto* p = shot.GetComponent<Projectile>();
    p->TypeOfProjectile = hero;
    p->target.Reset(anchor);
    return shot;
  }
};

TEST_F(Projectiles, FlightLastsAQuarterOfTheDistanceAndEndsWithTheShot) {
  StandEnemy(1e6, false);  // the enemy is elsewhere: nothing to touch
  engine::ObjectRef<> far = Shoot(5, {4.0f, 0.0f, 0.0f});
  engine::ObjectRef<> near = Shoot(5, {0.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(Projectile::FlightDuration({4, 0, 7}, {0, 0, 0}), 1.0f);  // depth does not count
  Run(kFrame);
  EXPECT_FALSE(near);
  Run(0.9);
  EXPECT_TRUE(far);
  Run(0.15);
  EXPECT_FALSE(far);
}

TEST_F(Projectiles, AHitStaysOnlyForTheHeroesWhoseEffectPlaysOut) {
  for (int hero : {5, 7, 8, 9, 15, 16}) {
    SCOPED_TRACE(hero);
    Enemy& enemy = StandEnemy();
    HeroProperties::HeroItem[static_cast<size_t>(hero)] = 1;  // so the hit is more than the plain damage
    engine::ObjectRef<> shot = Shoot(hero, {6.0f, 0.0f, 0.0f});
    // Fly until the shot touches (it lands in at most 1.5 s).
    while (Lost(enemy) == 0 && scene.time() < 100) scene.Step(kFrame);
    EXPECT_DOUBLE_EQ(Lost(enemy), HeroProperties::GetDamageOfHero(hero));
    Run(kFrame);
    EXPECT_EQ(static_cast<bool>(shot), Projectile::LingersAfterHit(hero));
    Run(0.75);
    EXPECT_FALSE(shot);
    EXPECT_DOUBLE_EQ(Lost(enemy), HeroProperties::GetDamageOfHero(hero));  // a lingering shot hits once
    scene.Destroy(enemy.gameObject());
    Run(kFrame);
  }
}

TEST_F(Projectiles, AShotWithoutATargetGoesAtOnce) {
  engine::ObjectRef<> shot = scene.Instantiate(HeroTemplates::Shot(5), glm::vec3(1, 1, 0), 0.0f);
  Run(kFrame);
  EXPECT_FALSE(shot);
}

// Damage of each ultimate with an enemy standing, in multiples of the hero's full hit (G) or of
// its plain level damage (D); one item makes G = 1.5 D, so the two cannot be confused.
struct UltimateCase {
  int hero;
  double g, d;
};

class Ultimates : public HeroField, public ::testing::WithParamInterface<UltimateCase> {};

TEST_P(Ultimates, DealTheirDamageOnlyWhenAnEnemyStands) {
  const UltimateCase c = GetParam();
  HeroProperties::HeroItem[static_cast<size_t>(c.hero)] = 1;
  for (bool stands : {true, false}) {
    SCOPED_TRACE(stands ? "enemy stands" : "no enemy");
    Hero& h = Field(c.hero);
    Enemy& enemy = StandEnemy(1e6 * (1 + HeroProperties::GetDamageOfHero(c.hero)), stands);
    h.HeroUltimate();
    Run(4.0);  // long before the first normal attack
    const double expected = stands ? c.g * HeroProperties::GetDamageOfHero(c.hero) +
                                         c.d * HeroProperties::HeroDamage[static_cast<size_t>(c.hero)]
                                   : 0.0;
    EXPECT_NEAR(Lost(enemy), expected, expected * 1e-6);
    EXPECT_FALSE(h._bUltimate);
    EXPECT_TRUE(scene.FindObjectOfType<ProjectileUltimate>() == nullptr);  // every piece removed
    scene.Destroy(enemy.gameObject());
    scene.Destroy(h.gameObject());
    Run(kFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Ultimates,
    ::testing::Values(UltimateCase{0, 2, 0},   // frame animation, one striking frame
                      UltimateCase{1, 2, 0},   // strikes where its path ends
                      UltimateCase{2, 0, 2},   // the hero dashes and comes back
                      UltimateCase{3, 2, 0},   // strikes by itself
                      UltimateCase{6, 0, 2},   // an effect and a direct strike
                      UltimateCase{8, 2, 0},   // three shards of a third each
                      UltimateCase{11, 2, 0},  // contact, side view
                      UltimateCase{20, 2, 0},  // contact, straight
                      UltimateCase{21, 2, 0},  // along x, strikes at the end
                      UltimateCase{24, 2, 0},  // three falls of a third each
                      UltimateCase{25, 0, 2},  // three effects and one direct strike
                      UltimateCase{26, 0, 0}),  // none at all
    [](const auto& info) { return "Hero" + std::to_string(info.param.hero); });

TEST_F(Projectiles, TheDashBringsTheHeroBackToItsSlot) {
  StandEnemy();
  Hero& h = Field(2);
  const glm::vec3 home = h.transform().position();
  h.HeroUltimate();
  Run(1.0);
  EXPECT_NE(h.transform().position(), home);
  Run(2.0);
  EXPECT_EQ(h.transform().position(), home);
}

TEST_F(Projectiles, ShardsSpawnOnTheirScheduleAndLeaveTheirEffect) {
  StandEnemy();
  Hero& h = Field(8);
  h.HeroUltimate();
  auto shards = [&] {
    int n = 0;
    for (engine::GameObject* o : scene.AllObjects())
      if (!o->pendingDestroy() && o->GetComponent<ProjectileUltimate>()) ++n;
    return n;
  };
  Run(0.7);  // the "attack" event of the ultimate is at 0.6 s
  EXPECT_EQ(shards(), 1);
  Run(0.25);
  EXPECT_EQ(shards(), 2);
  Run(0.25);
  EXPECT_EQ(shards(), 3);
  Run(0.5);
  EXPECT_TRUE(scene.Find(ProjectileUltimate::kShardEffect) != nullptr);
}

}  // namespace
}  // namespace game::testing
