#pragma once
// A battlefield with the real hero content: an enemy anchor, the slots, the spawner wired to the
// unlock event as the battle controller wires it, and helpers to stand an enemy and step time.
#include <gtest/gtest.h>

#include "game/battle/Enemy.h"
#include "game/battle/Hero.h"
#include "game/battle/HeroSpawner.h"
#include "game/content/BattleTemplates.h"
#include "game/content/HeroTemplates.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/services/SilentAudio.h"

namespace game::testing {

class HeroField : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  HeroField() {
    HeroProperties::ResetToDefaults();
    PlayerProperties::ResetToDefaults();
    GameVariables::ResetToDefaults();
    GameVariables::TutorialIndex = 0;  // past the guided start
    EventManager::ClearAll();
    services.clock = &clock;
    services.random = &random;
    services.audio = &audio;
    anchor = &scene.CreateObject("TransformEnemy");
    HeroTemplates::SetUp(scene, spawner, *anchor);
    EventManager::HeroUnlockListener.Subscribe(engine::HandlerKey::Tagged(this),
                                               [this](int id) { spawner.OnHeroUnlockListener(id); });
  }
  ~HeroField() override { EventManager::ClearAll(); }

  // An enemy standing on the anchor (or, with `onAnchor` false, somewhere off the field).
  Enemy& StandEnemy(double hp = 1e6, bool onAnchor = true) {
    engine::GameObject& e = scene.CreateObject("Enemy", onAnchor ? anchor : nullptr);
    if (!onAnchor) e.transform().SetLocalPosition({40.0f, 40.0f, 0.0f});
    e.tag = Enemy::kTag;
    engine::Collider2D::AddBox(e, {1.5f, 2.0f}).SetContactFilter(BattleTemplates::kEnemyContacts, ~0u);
    auto& enemy = e.AddComponent<Enemy>();
    enemy.Init(hp);
    return enemy;
  }

  // Unlocked at a level and placed as at the start of a battle.
  Hero& Field(int hero, int level = 1) {
    HeroProperties::HeroUnlock[static_cast<size_t>(hero)] = 1;
    HeroProperties::HeroLevel[static_cast<size_t>(hero)] = level;
    spawner.OnHeroUnlockListener(hero);
    Hero* placed = spawner.Placed().back();
    EXPECT_EQ(placed->TypeOfHero, hero);
    return *placed;
  }

  void Run(double seconds) {
    const double end = scene.time() + seconds;
    while (scene.time() + 1e-9 < end) scene.Step(kFrame);
  }

  static double Lost(const Enemy& e) { return e.fMaxHp - e.fCurrentHp; }

  engine::FakeClock clock;
  engine::Random random{7};
  engine::SilentAudio audio;
  engine::Services services;
  engine::Scene scene{&services};
  HeroSpawner spawner{scene};
  engine::GameObject* anchor = nullptr;
};

}  // namespace game::testing
