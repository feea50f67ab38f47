// The kill side of the battle controller: counting, the boss kill, loot and the replacement.
#include "game/features/AudioController.h"
#include "game/battle/Coin.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyHealth.h"
#include "game/battle/GameController.h"
#include "game/battle/PickupEffects.h"
#include "game/battle/Soul.h"
#include "game/battle/StageBalance.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Native.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

namespace game {

// The counters move first, so the tests below see the wave after this kill: a kill at 9 gives 10
// and calls the boss, and the boss's own kill gives 11. Endless and special kills leave the
// counters alone.
void GameController::OnEnemyKilled(int TypeOfEnemy) {
  if (!isModeEndless && !isFight) {
    GameVariables::MonsterKilled += 1;
    GameVariables::Wave += 1;
  }
  auto ordinaryDrop = [&] {
    isChest = TypeOfEnemy == 0;
    percentSoul = 2;
    baseDiamond = 1;
    percentDiamond = 10;
    baseJewel = 0;
  };
  if (GameVariables::Wave == 10) {
    SpawnBanner(SceneBossText);
    isBoss = true;
    Show(UI_Boss, true);
    Show(UI_Time, true);
    Show(UI_Time_Progress, true);
    Show(FightBoss, false);
    Show(LeaveBoss, true);
    ordinaryDrop();
  } else if (GameVariables::Wave > 10) {
    OnBossKilled();
  } else {
    ordinaryDrop();
  }

  if (isFight) {
    SpawnBanner(SceneSpcFinish);
    ChangeBackground(currentBGName);
    isFight = false;
    Show(UI_Scene, true);
    Show(FightBoss, false);
    Show(LeaveScp, false);
    Show(LeaveBoss, false);
    Show(UI_Boss, false);
    Show(UI_Time, false);
    Show(UI_Time_Progress, false);
    CancelInvoke("CountDownTimeBoss");
    // A special fight pays five single souls of its boss in place of the usual loot.
    for (int i = 0; i < 5; ++i) SpawnSoul(GameVariables::BossIndex, 1);
    // Endless mode needs its panel back, or "fight" could never be pressed again.
    if (isModeEndless) Show(UI_Boss, true);
  } else {
    DropLoot();
  }

  // Must precede IESpawn, which points Enemy_Clone at the replacement; after that the dead enemy
  // could no longer be found here.
  if (Enemy* dead = standingEnemy()) UnwireEnemy(*dead);
  // Started after the branches above, so the replacement gets the new isBoss, stage and
  // baseHealth.
  StartRoutine(IESpawn());

  const int t = GameVariables::TutorialIndex;
  if (t == 2 || t == 3 || t == 5) GameManager::Instance().SetGameState(GameState::Tutorial);
}

// Moves on to the next stage. Stage is raised first, and health, gold, scenery, adverts and the
// rating request all follow from the new number.
void GameController::OnBossKilled() {
  GameVariables::IntCountBossKilledUnlockHero += 1;
  GameVariables::BossKilled += 1;
  isBoss = false;
  Show(UI_Boss, false);
  Show(UI_Time, false);
  Show(UI_Time_Progress, false);
  GameVariables::Stage += 1;
  GameVariables::Wave = 1;
  // A tick left pending would go on draining the refilled clock with no boss standing.
  CancelInvoke("CountDownTimeBoss");
  TimeBoss = kBossSeconds;
  ResetTimeBar();

  const int stage = GameVariables::Stage;
  // Stages 5, 15 and 25 announce a new scene, stages 10 and 20 give reward gold, and both kinds
  // change the background.
  if (stage % 5 == 0) {
    if (stage % 10 != 0) {
      AudioController::Play(AudioController::effect_unlock_scene);
      SpawnBanner(SceneUnlockBg);
    } else if (seams.spawnRewardGold) {
      seams.spawnRewardGold();
    }
    SetBackground();
  }
  baseHealth = StageBalance::StageHealth(stage);
  baseGold = StageBalance::BossKillGold(stage);
  // Overrides the ordinary odds for this one drop: at 100 the diamond roll cannot fail, and
  // baseJewel 5 becomes five coins of one jewel each.
  percentDiamond = 100;
  baseDiamond = PickupEffects::Random(scene()).Range(5, 8);
  percentSoul = 10;
  baseJewel = 5;

  if (GameVariables::IntCountBossKilledUnlockHero >= GameVariables::MaxBossUnlockHero) {
    if (GameVariables::UnlockIndex < 15) {
      const int hero = GameVariables::UnlockIndex;
      engine::GameObject* button = nullptr;
      if (seams.spawnUnlockButton)
        button = seams.spawnUnlockButton(hero, glm::vec3(0.0f, 0.0f, static_cast<float>(hero / 3)));
      GameVariables::Unlocks[static_cast<size_t>(hero)] = 1;
      GameVariables::MaxBossUnlockHero =
          GameVariables::MaxBossUnlockHero > 21 ? 21 : GameVariables::MaxBossUnlockHero + 2;
      GameVariables::IntCountBossKilledUnlockHero = 0;
      GameVariables::UnlockIndex += 1;
      // Tested again after the increment: unlocking hero 14 makes the index 15, so the unlock
      // display is switched off instead of moving to another icon.
      if (GameVariables::UnlockIndex < 15) {
        if (seams.setUIIconUnlockWithBoss) seams.setUIIconUnlockWithBoss();
      } else if (seams.disableUnlockWithBoss) {
        seams.disableUnlockWithBoss();
      }
      if (GameVariables::TutorialIndex == 8) {
        if (button) button->layer = engine::Layers::Tutorial;
        EventManager::FireOpenTutorialListener();
      }
    } else if (seams.disableUnlockWithBoss) {
      seams.disableUnlockWithBoss();
    }
  }
  if (seams.setUITextUnlockWithBoss) seams.setUITextUnlockWithBoss();
  // Comes after the stage, wave and unlock changes, so the save holds them together.
  if (seams.saveGame) seams.saveGame();

  // Adverts grow more frequent: every fourth stage from 8 to 28, every third from 33 to 60, then
  // every even stage from 62.
  const bool ad = (stage >= 7 && stage <= 30 && stage % 4 == 0) || (stage >= 31 && stage <= 60 && stage % 3 == 0) ||
                  (stage >= 61 && stage % 2 == 0);
  if (ad && seams.adWarning) seams.adWarning();
  if (stage > 5 && stage % 5 == 0 && GameVariables::m_Rate == 0 && scene().hasServices())
    if (engine::Native* native = scene().services().native) {
      // The answer may come after the battle is gone, so the callback holds a handle instead of
      // this and can still record the rating without a controller.
      engine::ObjectRef<GameController> self(this);
      native->RequestRating([self](bool rated) {
        if (!rated) return;
        GameController* gc = self.get();
        if (!gc) {
          GameVariables::m_Rate = 1;
          return;
        }
        gc->OnUserAttemptToRate();
        // Asked never again, even if the game is killed before the next save.
        if (gc->seams.saveGame) gc->seams.saveGame();
      });
    }
}

// Turns the base amounts and percentages set by the kill into pick-ups. Tutorial steps 2, 3 and 5
// replace chance with a fixed gold amount, soul or diamond, so the player surely gets what the
// step teaches.
void GameController::DropLoot() {
  auto& random = PickupEffects::Random(scene());
  goldDivisor = StageBalance::GoldDivisors(baseGold);
  const int a = goldDivisor.empty() ? 1 : goldDivisor[static_cast<size_t>(random.Range(0, static_cast<int>(goldDivisor.size())))];
  if (GameVariables::TutorialIndex == 2) baseGold = 6;
  if (GameVariables::TutorialIndex == 5) baseGold = 50;
  // A chest triples the coins, not the gold: with baseGold 12 and a divisor of 2 it drops 6 coins
  // of 2 instead of 2 coins of 6.
  const int n = isChest ? 3 * a : a;
  SpawnCoins(Coin::kGold, n, baseGold / n);
  SpawnCoins(Coin::kJewel, baseJewel, 1);
  if (GameVariables::TutorialIndex == 5) {
    SpawnCoins(Coin::kDiamond, 1, 1);
  } else if (random.Range(0, 100) < percentDiamond) {
    SpawnCoins(Coin::kDiamond, baseDiamond, 1);
  }
  if (GameVariables::TutorialIndex == 3) {
    SpawnSoul(0, 10);
  } else if (random.Range(0, 100) <= percentSoul) {
    baseSoul = random.Range(0, kSoulKinds);
    SpawnSoul(baseSoul, 1);
  }
}

// The amount is what each coin carries, not the total to share out.
void GameController::SpawnCoins(int id, int count, double amount) {
  if (count <= 0) return;  // most kills drop no jewels
  const engine::Template* t = scene().templates().Find(CoinTemplate);
  if (!t) return;
  for (int i = 0; i < count; ++i) {
    engine::GameObject& obj = scene().Instantiate(*t, DropPoint());
    Coin* coin = obj.GetComponent<Coin>();
    if (!coin) continue;
    // These fields must be in place before the coin's Start, which picks the sprite from id.
    coin->id = id;
    coin->TransTarget = _TransTarget;
    if (id == Coin::kGold) coin->GoldNumber = amount;
    if (id == Coin::kJewel) coin->JewelNumber = static_cast<int>(amount);
    if (id == Coin::kDiamond) coin->DiamondNumber = static_cast<int>(amount);
  }
}

void GameController::SpawnSoul(int hero, int number) {
  const engine::Template* t = scene().templates().Find(SoulTemplate);
  if (!t) return;
  engine::GameObject& obj = scene().Instantiate(*t, DropPoint());
  if (Soul* soul = obj.GetComponent<Soul>()) {
    soul->ID = hero;
    soul->Number = number;
    // Souls aim at the enemy anchor, not at a HUD counter.
    soul->Target = TransformEnemy;
  }
}

engine::Routine GameController::IESpawn() {
  // Empties the bar before SpawnEnemy, whose wiring fills it again for the newcomer; the other way
  // round the new enemy would show 0 HP.
  if (auto* bar = EnemyHealthScript.get()) bar->OnEnemyDeath();
  if (SmokeEffect && TransformEnemy) {
    engine::GameObject& smoke =
        scene().Instantiate(*SmokeEffect, TransformEnemy->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f));
    for (auto* r : smoke.GetComponentsInChildren<engine::Renderer>(true)) r->sortingOrder = 10;
  }
  SpawnEnemy();
  // A separate handle, because during the wait a switch or a special fight can destroy this enemy
  // and put another in Enemy_Clone. The empty handle then skips the wake-up.
  engine::ObjectRef<> spawned = Enemy_Clone;
  // Hidden for half a second while the smoke covers the change.
  if (auto* e = spawned.get()) e->SetActive(false);
  co_await engine::Wait(0.5);
  if (auto* e = spawned.get()) e->SetActive(true);
}

}  // namespace game
