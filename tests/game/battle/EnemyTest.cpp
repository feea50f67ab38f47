/*
 * Hits enemies in the real battle scene and checks what follows: health, floating numbers, events,
 * animation, the health bar and the replacement after a death. EnemyHit takes effect within the
 * call, including the change to the next enemy, while animations need frames to move on. Pointers
 * to a killed enemy are therefore used only before the next frame. The last test leaves hits aside
 * and checks which colliders shots may touch.
 */
#include "game/battle/EnemyHealth.h"
#include "game/battle/HP.h"
#include "game/content/BattleTemplates.h"
#include "game/content/HeroTemplates.h"
#include "platform/physics/Collider2D.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "game/battle/BattleFixture.h"

namespace game::testing {
namespace {

class EnemyTest : public BattleFixture {
 protected:
  int Numbers() {
    int n = 0;
    for (auto* o : scene().AllObjects())
      if (o->GetComponent<HP>() && !o->pendingDestroy()) ++n;
    return n;
  }
  engine::ClippedSprite& Bar() { return *Obj("HealthBar").GetComponent<engine::ClippedSprite>(); }
  std::string HealthText() { return Obj("TxtHealth").GetComponent<engine::Label>()->text; }
};

TEST_F(EnemyTest, HitKindsAndKillingHits) {
  struct Case {
    const char* what;
    int typehp;
    double damageOfHealth;  // fraction of the health left
    bool kills;
    int numbers;
  };
  // A hit of zero still counts as a hit: it shows a number and raises OnHited with 0. A killing
  // hit shows no number, whatever its kind.
  const Case cases[] = {
      {"tap", 1, 0.25, false, 1},          {"hero", 2, 0.25, false, 1},
      {"zero", 1, 0.0, false, 1},          {"no number for kind 0", 0, 0.25, false, 0},
      {"no number for kind 3", 3, 0.25, false, 0}, {"exact kill", 1, 1.0, true, 0},
      {"overshoot", 2, 5.0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Enemy* e = enemy();
    const double hp = e->fCurrentHp;
    std::vector<double> hited;
    std::vector<int> killed;
    // The handlers refer to lists that live for one round of the loop, so the scene has to be torn
    // down before the round ends.
    e->OnHited.Subscribe(engine::HandlerKey::Tagged(this), [&](double d) { hited.push_back(d); });
    e->OnKilled.Subscribe(engine::HandlerKey::Tagged(this), [&](int k) { killed.push_back(k); });
    const int numbersBefore = Numbers();
    const double damage = hp * c.damageOfHealth;
    e->EnemyHit(c.typehp, damage);
    EXPECT_EQ(Numbers() - numbersBefore, c.numbers);
    if (c.kills) {
      EXPECT_TRUE(hited.empty());
      // The killed enemy can still be read here because no frame has run since the hit.
      EXPECT_EQ(killed, std::vector<int>{e->TypeOfEnemy});
      EXPECT_NE(enemy(), e) << "a replacement stands";
    } else {
      EXPECT_EQ(hited, std::vector<double>{damage});
      EXPECT_TRUE(killed.empty());
      EXPECT_DOUBLE_EQ(e->fCurrentHp, hp - damage);
      EXPECT_EQ(e->skeletonAnimation->currentAnimation(), Enemy::kHitAnimation);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(EnemyTest, BarShrinksByEachHitsShareAndEmptiesOnlyAtDeath) {
  Build();
  Enemy* e = enemy();
  e->Init(1000);
  // Init changes the health without the bar following, so the bar is reset to the full 1000 before
  // the hits.
  gc->EnemyHealthScript->ResetHealthBar();
  EXPECT_EQ(HealthText(), UltilG::DoubleConvert(1000, 2) + " HP");
  for (int i = 0; i < 3; ++i) e->EnemyHit(1, 100);
  // Three hits of 100 out of 1000 take 3 x 0.1 off the bar; only the offset moves, the width stays
  // 1.
  EXPECT_NEAR(Bar().clipRect.x, -0.3f, 1e-6);
  EXPECT_EQ(Bar().clipRect.width, 1.0f);
  EXPECT_EQ(HealthText(), UltilG::DoubleConvert(700, 2) + " HP");
  Kill();
  // The replacement has taken over the bar at once.
  EXPECT_EQ(Bar().clipRect.x, 0.0f);
  EXPECT_EQ(HealthText(), UltilG::DoubleConvert(enemy()->fMaxHp, 2) + " HP");
}

TEST_F(EnemyTest, HitPlaysOnceThenIdlesAgain) {
  Build();
  Enemy* e = enemy();
  e->Init(1000);
  e->EnemyHit(1, 1);
  EXPECT_EQ(e->skeletonAnimation->currentAnimation(), Enemy::kHitAnimation);
  // One second is longer than the hit animation, so the enemy must have gone back to idling by
  // itself.
  Seconds(1);
  EXPECT_EQ(e->skeletonAnimation->currentAnimation(), Enemy::kIdleAnimation);
}

// A projectile, a melee hero and the clone can all land in the frame of a death.
TEST_F(EnemyTest, ADeadEnemyIgnoresLaterHitsAndTheReplacementStands) {
  Build();
  Enemy* first = enemy();
  Kill();
  Enemy* replacement = enemy();
  ASSERT_NE(replacement, first);
  const int wave = GameVariables::Wave;
  const double replacementHp = replacement->fCurrentHp;
  // The damage is far beyond any health left, so if a dead enemy still took hits, these calls
  // would count further kills and replace the new enemy.
  first->EnemyHit(2, 1e9);
  first->EnemyHit(1, 1e9);
  first->Killed();
  // The frames give any delayed result of the late calls time to show. The first enemy may be gone
  // after this and is not used again.
  Seconds(1);
  EXPECT_EQ(GameVariables::Wave, wave);
  EXPECT_EQ(GameVariables::MonsterKilled, 1);
  ASSERT_EQ(enemy(), replacement);
  EXPECT_EQ(replacement->fCurrentHp, replacementHp);
  // The dead enemy must also have left the scene, not just its place as the current target.
  EXPECT_EQ(scene().FindGameObjectsWithTag(Enemy::kTag).size(), 1u);
}

// Shots and ultimates hear only of the enemy, and the contact step looks only at what a trigger may
// touch: so the enemies, and nothing else of the battle, are what they touch.
TEST_F(EnemyTest, ShotsAndUltimatesTouchTheEnemiesAndNothingElse) {
  Build();
  std::vector<const engine::Collider2D*> shots;
  // Looks through the object's own components only, not its children, and finds every kind of
  // collider through the common base class.
  auto collidersOf = [](engine::GameObject& o) {
    std::vector<engine::Collider2D*> out;
    for (const auto& c : o.components())
      if (auto* collider = dynamic_cast<engine::Collider2D*>(c.get())) out.push_back(collider);
    return out;
  };
  // Everything is put into the scene at once and no frame is stepped afterwards, so nothing moves,
  // hits or disappears before the pairs are checked.
  for (int hero = 0; hero < HeroProperties::kHeroCount; ++hero) {
    scene().Instantiate(HeroTemplates::Hero(hero), {}, 0.0f);
    std::vector<engine::Template> flights{HeroTemplates::Shot(hero)};
    if (HeroTemplates::HasUltimateTemplate(hero)) flights.push_back(HeroTemplates::UltimateShot(hero));
    for (const engine::Template& t : flights)
      for (engine::Collider2D* c : collidersOf(scene().Instantiate(t, {}, 0.0f))) {
        EXPECT_TRUE(c->isTrigger) << t.name;
        shots.push_back(c);
      }
  }
  for (const engine::Template& t : BattleTemplates::Enemies()) scene().Instantiate(t, {}, 0.0f);
  scene().Instantiate(HeroTemplates::NewHeroWindow(), {}, 0.0f);
  scene().Instantiate(HeroTemplates::UnlockButton(), {}, 0.0f);
  // With few or no shots the loop below would pass without testing much.
  ASSERT_GT(shots.size(), 20u);
  int enemies = 0, others = 0;
  for (engine::GameObject* o : scene().AllObjects())
    for (engine::Collider2D* c : collidersOf(*o)) {
      const bool enemy = o->tag == Enemy::kTag;
      (enemy ? enemies : others) += 1;
      // A shot is skipped only against itself, so this also shows that shots do not touch one
      // another. The check must hold both ways: true for an enemy, false for the rest.
      for (const engine::Collider2D* shot : shots)
        if (shot != c) ASSERT_EQ(shot->MayTouch(*c), enemy) << o->name << " and " << shot->gameObject().name;
    }
  // One collider for each enemy made from a template, and one for the enemy that Build put there.
  EXPECT_EQ(enemies, 1 + static_cast<int>(BattleTemplates::Enemies().size()));  // the standing one too
  EXPECT_GT(others, 30);
}

}  // namespace
}  // namespace game::testing
