/*
 * Keeps an enemy at the anchor and moves the battle between ordinary waves, the boss, endless mode
 * and special fights. Begin prepares the stage and calls SpawnEnemy, which reads isBoss to choose
 * panels, health and clock, then wires the new enemy to the health bar, the player and the kill
 * handler. OnClickSwitch and SpawnEnemyBoss change mode by removing the standing enemy, setting
 * the flags and then spawning. The boss clock is a chain of single Invoke calls sharing TimeBoss,
 * so cancelling the pending call stops it.
 */
#include "game/battle/GameController.h"

#include "game/battle/BossLook.h"
#include "game/battle/Enemy.h"
#include "game/battle/EnemyHealth.h"
#include "game/battle/PickupEffects.h"
#include "game/battle/Player.h"
#include "game/battle/StageBalance.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "platform/input/Input.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/tween/Tweens.h"

#include <cmath>
#include <fmt/format.h>

namespace game {

GameController::GameController() {
  // Invoke, CancelInvoke and IsInvoking find these handlers by the same strings, so a renamed
  // message must change everywhere at once.
  Message("CountDownTimeBoss", [this] { CountDownTimeBoss(); });
  Message("SpawnAngel", [this] { SpawnAngel(); });
}

void GameController::Awake() { gameObject().tag = kTag; }

void GameController::OnEnable() {
  EventManager::HeroUnlockListener.Subscribe(this, &GameController::OnHeroUnlockListener);
  EventManager::IncreaseCoinListener.Subscribe(this, &GameController::OnIncreaseCoinListener);
  EventManager::IncreaseSoulListener.Subscribe(this, &GameController::OnIncreaseSoulListener);
  EventManager::IncreaseDiamondListener.Subscribe(this, &GameController::OnIncreaseDiamondListener);
}

void GameController::OnDisable() {
  EventManager::HeroUnlockListener.Unsubscribe(this, &GameController::OnHeroUnlockListener);
  EventManager::IncreaseCoinListener.Unsubscribe(this, &GameController::OnIncreaseCoinListener);
  EventManager::IncreaseSoulListener.Unsubscribe(this, &GameController::OnIncreaseSoulListener);
  EventManager::IncreaseDiamondListener.Unsubscribe(this, &GameController::OnIncreaseDiamondListener);
}

// The standing enemy goes with this battle; a handle must not outlive its scene.
void GameController::OnDestroy() {
  // The player's handle is static and may already point into another scene's battle, so it is
  // cleared only when its enemy belongs to this one.
  if (Player::EnemyScript && &Player::EnemyScript->scene() == &scene()) Player::EnemyScript.Reset();
}

void GameController::Start() { StartRoutine(Begin()); }

engine::Routine GameController::Begin() {
  if (seams.hudStart) seams.hudStart();
  // Stage 1 keeps the header's starting values, 11 health and 1 gold.
  if (GameVariables::Stage > 1) {
    baseHealth = StageBalance::StageHealth(GameVariables::Stage);
    baseGold = StageBalance::StageGold(GameVariables::Stage);
  }
  SpawnEnemy();
  // A game that stopped at wave 9 (the boss left, or next) shows the boss panel with its fight
  // button, as leaving the boss does; the boss panel is otherwise shown only on the way in or out.
  if (GameVariables::Wave == 9 && !isBoss && !isFight) {
    Show(UI_Boss, true);
    Show(UI_Time, false);
    Show(UI_Time_Progress, false);
  }
  SpawnHero();
  SetBackground();
  ScheduleAngel();
  for (int i = 0; i < static_cast<int>(GameVariables::Unlocks.size()); ++i) {
    if (GameVariables::Unlocks[static_cast<size_t>(i)] == -1) continue;
    if (!seams.spawnUnlockButton) continue;
    // The z value carries the row: heroes 0 to 2 get 0, heroes 3 to 5 get 1. The button starts at
    // x 4 and slides in to 0.
    engine::GameObject* button = seams.spawnUnlockButton(i, glm::vec3(4.0f, 0.0f, static_cast<float>(i / 3)));
    if (!button) continue;
    engine::Tweens::LocalMoveX(*button, 0.0f, 0.5f).SetEase(engine::Ease::Linear);
    // Staggers the slides. Skipped entries take the continue above and cost no wait.
    co_await engine::Wait(0.2);
  }
}

void GameController::Update(float) {
  auto& input = engine::Input::Of(scene());
  if (input.GetBackKeyDown() && Dialog_Quit && !Dialog_Quit->activeSelf()) Dialog_Quit->SetActive(true);
  const auto amount = [](double v) { return UltilG::DoubleConvert(v, 2); };
  // The totals are read every frame, so code that changes them need not tell the HUD.
  jewelLabel_.Show(TxtJewel, GameVariables::Jewel, amount);
  goldLabel_.Show(TxtGold, GameVariables::Gold, amount);
  diamondLabel_.Show(TxtDiamond, GameVariables::Diamond, amount);
}

void GameController::Show(const engine::ObjectRef<>& obj, bool on) {
  if (auto* o = obj.get()) o->SetActive(on);
}

bool GameController::Shown(const engine::ObjectRef<>& obj) {
  auto* o = obj.get();
  return o && o->activeSelf();
}

void GameController::ResetTimeBar() {
  if (auto* o = UI_Time_Progress.get())
    if (auto* bar = o->GetComponent<engine::ClippedSprite>()) bar->clipRect = {0, 0, 1, 1};
}

void GameController::SetTimeFont(const std::string& font) {
  if (auto* o = UI_Time.get())
    if (auto* label = o->GetComponent<engine::Label>()) label->font = font;
}

void GameController::SpawnBanner(const std::optional<engine::Template>& banner) {
  if (banner) scene().Instantiate(*banner, glm::vec3(0.0f));
}

Enemy* GameController::standingEnemy() const {
  auto* o = Enemy_Clone.get();
  return o ? o->GetComponent<Enemy>() : nullptr;
}

glm::vec3 GameController::DropPoint() const {
  glm::vec3 p = TransformEnemy ? TransformEnemy->transform().position() : glm::vec3(0.0f);
  p.y += 3.0f;
  return p;
}

// Call this after Init: the reset at the end prints fMaxHp, and it reads it through the bar's
// EnemyScript, which therefore has to be set first.
void GameController::WireEnemy(Enemy& enemy) {
  if (auto* bar = EnemyHealthScript.get()) {
    enemy.OnHited.Subscribe(bar, &EnemyHealth::OnEnemyHited);
    bar->EnemyScript = &enemy;
  }
  enemy.OnKilled.Subscribe(this, &GameController::OnEnemyKilled);
  Player::EnemyScript = &enemy;
  if (auto* bar = EnemyHealthScript.get()) bar->ResetHealthBar();
}

void GameController::UnwireEnemy(Enemy& enemy) {
  if (auto* bar = EnemyHealthScript.get()) enemy.OnHited.Unsubscribe(bar, &EnemyHealth::OnEnemyHited);
  enemy.OnKilled.Unsubscribe(this, &GameController::OnEnemyKilled);
}

// Callers settle isBoss, Wave and baseHealth beforehand, since panels, texts and health are all
// taken from them here.
void GameController::SpawnEnemy() {
  Show(UI_FreezeTime, false);
  SetTimeFont(NormalFont);
  if (auto* t = TxtStage.get()) t->text = std::to_string(GameVariables::Stage);
  if (isBoss) {
    Show(UI_Boss, true);
    Show(UI_Time, true);
    Show(UI_Time_Progress, true);
    TimeBoss = kBossSeconds;
    ResetTimeBar();
    Show(FightBoss, false);
    Show(LeaveBoss, true);
    Show(LeaveScp, false);
    if (seams.preloadInterstitial) seams.preloadInterstitial();
  } else {
    if (auto* t = TxtWave.get()) {
      engine::GameObject& wave = t->gameObject();
      wavePulse_.Start(wave, glm::vec3(1.1f), 0.1f, 2, engine::Ease::Linear);
      t->text = std::to_string(GameVariables::Wave) + "/10";
    }
    Show(FightBoss, true);
    Show(LeaveBoss, false);
    Show(LeaveScp, false);
  }
  if (Enemys.empty() || !TransformEnemy) return;
  const int pick = PickupEffects::Random(scene()).Range(0, static_cast<int>(Enemys.size()));
  engine::GameObject& obj = scene().Instantiate(Enemys[static_cast<size_t>(pick)], TransformEnemy.get());
  // Stored before the component check, so DestroyStandingEnemy can remove the object even if it
  // has no Enemy.
  Enemy_Clone = obj;
  Enemy* enemy = obj.GetComponent<Enemy>();
  if (!enemy) return;
  if (isBoss) {
    if (auto* look = obj.GetComponent<BossLook>()) look->DressAsBoss();
    // baseHealth stays the ordinary figure of the stage, so enemies met after leaving the boss are
    // not scaled up.
    bossHealth = StageBalance::BossHealth(baseHealth, GameVariables::Stage);
    enemy->Init(bossHealth);
    // One chain only: a tick may still be pending from the clock that ran before.
    CancelInvoke("CountDownTimeBoss");
    Invoke("CountDownTimeBoss", 0);
    Show(UI_FreezeTime, true);
  } else {
    enemy->Init(baseHealth);
  }
  WireEnemy(*enemy);
}

// Starts a special fight over whatever was running. isBoss, isModeEndless and Wave stay as they
// were, which is how OnClickSwitch knows what to return to when the fight is lost or left.
void GameController::SpawnEnemyBoss(int IntParams, double health) {
  DestroyStandingEnemy();
  isFight = true;
  TimeBoss = kBossSeconds;
  ResetTimeBar();
  Show(UI_Time_Progress, true);
  Show(UI_Time, true);
  Show(UI_Scene, false);
  Show(UI_Boss, true);
  Show(FightBoss, false);
  Show(LeaveBoss, false);
  Show(LeaveScp, true);
  // A special fight cannot be frozen, whatever stood before it.
  Show(UI_FreezeTime, false);
  SetTimeFont(NormalFont);
  if (IntParams < 0 || IntParams >= static_cast<int>(Enemys.size()) || !TransformEnemy) return;
  engine::GameObject& obj = scene().Instantiate(Enemys[static_cast<size_t>(IntParams)], TransformEnemy.get());
  if (auto* look = obj.GetComponent<BossLook>()) look->DressAsSpecialBoss();
  Enemy_Clone = obj;
  Enemy* enemy = obj.GetComponent<Enemy>();
  if (!enemy) return;
  enemy->Init(StageBalance::LimitAmount(health));
  CancelInvoke("CountDownTimeBoss");
  Invoke("CountDownTimeBoss", 0);
  WireEnemy(*enemy);
}

void GameController::DestroyStandingEnemy() {
  engine::GameObject* obj = Enemy_Clone.get();
  // Falls back to the tag when the handle is empty, to catch an enemy placed by other means.
  if (!obj) obj = scene().FindWithTag(Enemy::kTag);
  if (!obj) return;
  // Unhooked before the destroy, so a late hit on the outgoing enemy cannot count as a kill.
  if (Enemy* e = obj->GetComponent<Enemy>()) UnwireEnemy(*e);
  scene().Destroy(*obj);
  Enemy_Clone.Reset();
}

// One tick of the clock, which queues the next while time remains. At 0.1 s a tick, 30 s take
// about 300 ticks, and 300 bar steps of 1/300 bring the clip from 0 to -1.
void GameController::CountDownTimeBoss() {
  if (TimeBoss > 0) {
    TimeBoss -= kBossTick;
    if (auto* o = UI_Time.get())
      if (auto* label = o->GetComponent<engine::Label>()) label->text = fmt::format("{:.1f}", std::max(TimeBoss, 0.0f));
    if (auto* o = UI_Time_Progress.get())
      if (auto* bar = o->GetComponent<engine::ClippedSprite>()) bar->clipRect = {bar->clipRect.x - kBarStep, 0, 1, 1};
    Invoke("CountDownTimeBoss", kBossTick);
    return;
  }
  // Time is up. A special fight is lost and the earlier mode restored; a normal boss is left
  // through the same switch a click uses, which steps back to wave 9 and turns endless mode on.
  CancelInvoke("CountDownTimeBoss");
  if (isFight) {
    SpawnBanner(SceneSpcFailure);
    OnClickSwitch();
    return;
  }
  if (!isModeEndless) OnClickSwitch();
  Show(UI_Time, false);
  Show(UI_Time_Progress, false);
}

// Serves the fight and leave buttons and the time-out. The flags decide which way it goes: out of
// a special fight, out of the boss, or in to the boss. isFight is tested first because a special
// fight can cover a boss that was already standing.
void GameController::OnClickSwitch() {
  DestroyStandingEnemy();
  bool fight = Shown(FightBoss);
  bool leave = Shown(LeaveBoss) && Shown(UI_Time) && Shown(UI_Time_Progress);
  if (isFight) {
    // currentBGName still names the stage's own scene, because ChangeBackground alone does not
    // alter it.
    ChangeBackground(currentBGName);
    Show(UI_Scene, true);
    CancelInvoke("CountDownTimeBoss");
    isFight = false;
    // The boss that was interrupted starts over with a full clock.
    if (isBoss) {
      TimeBoss = kBossSeconds;
      ResetTimeBar();
      isModeEndless = false;
      Show(UI_Boss, true);
      fight = false;
      leave = true;
    } else {
      // Wave 9 is the boss door: there the panel returns with its fight button, while at wave 5,
      // say, it stays hidden.
      const bool atBossDoor = GameVariables::Wave == 9;
      Show(UI_Boss, atBossDoor);
      fight = atBossDoor;
      leave = false;
    }
  } else if (isBoss) {
    if (auto* panel = UI_Boss.get())
      bossPulse_.Start(*panel, glm::vec3(1.1f), 0.5f, 8, engine::Ease::OutQuad);
    // From 10 back to 9. Endless mode then stops kills from counting, so the wave waits there
    // until the player chooses to fight.
    GameVariables::Wave -= 1;
    // A tick still pending finds no time left and, with endless mode on, just hides the clock
    // instead of switching again.
    TimeBoss = 0;
    isBoss = false;
    isModeEndless = true;
    fight = true;
    leave = false;
  } else {
    // From 9 to 10, so that the boss kill makes 11, the value OnEnemyKilled takes as a beaten
    // boss.
    GameVariables::Wave += 1;
    TimeBoss = kBossSeconds;
    ResetTimeBar();
    isBoss = true;
    isModeEndless = false;
    fight = false;
    leave = true;
  }
  Show(FightBoss, fight);
  Show(LeaveBoss, leave);
  Show(UI_Time, leave);
  Show(UI_Time_Progress, leave);
  // Comes last because it reads the isBoss and Wave just set, and for a boss restarts the clock.
  SpawnEnemy();
}

// A frozen clock has no pending tick, so the IsInvoking test also refuses a second freeze of the
// same boss.
bool GameController::CanFreezeTime() const { return isBoss && !isFight && IsInvoking("CountDownTimeBoss"); }

void GameController::FreezeTime() {
  if (!CanFreezeTime()) return;
  Show(UI_FreezeTime, false);
  CancelInvoke("CountDownTimeBoss");
  SetTimeFont(FreezeFont);
}

bool GameController::BuyFreezeTime() {
  // Both conditions are tested before any charge; exactly 100 jewels are enough.
  if (!CanFreezeTime() || GameVariables::Jewel < kFreezePrice) return false;
  GameVariables::Jewel -= kFreezePrice;
  FreezeTime();
  // Saved after the deduction, so the spent jewels do not come back on a reload.
  if (seams.saveGame) seams.saveGame();
  return true;
}

void GameController::SetBackground() {
  auto& random = PickupEffects::Random(scene());
  std::string next;
  // Draws again until the scene differs from the current one, which needs at least two different
  // names in bg_name. The first draw of a battle passes at once if currentBGName is still empty.
  do {
    next = bg_name[static_cast<size_t>(random.Range(0, static_cast<int>(bg_name.size())))];
  } while (next == currentBGName);
  currentBGName = next;
  ChangeBackground(currentBGName);
}

void GameController::ChangeBackground(const std::string& name) {
  if (auto* bg = Background.get()) bg->sprite = name;
}

void GameController::SpawnAngel() {
  if (GameVariables::Stage > 9 && seams.spawnAngel) seams.spawnAngel();
  ScheduleAngel();
}

void GameController::ScheduleAngel() {
  auto& random = PickupEffects::Random(scene());
  // A VIP factor scales the wait: 0.5 would turn a draw of 80 into 40 seconds.
  const float angelFactor = GameVariables::Vip > 0 ? GameVariables::VipProperty[3] : 1.0f;
  Invoke("SpawnAngel", static_cast<double>(static_cast<float>(random.Range(60, 90)) * angelFactor));
}

void GameController::SpawnHero() {
  if (seams.spawnHero) seams.spawnHero();
}

void GameController::OnHeroUnlockListener(int HeroID) {
  if (seams.onHeroUnlock) seams.onHeroUnlock(HeroID);
}

// Any value but 0 stops OnBossKilled from asking for a rating.
void GameController::OnUserAttemptToRate() { GameVariables::m_Rate = 1; }

// Tutorial step 2 waits for gold to arrive, step 5 for a diamond and step 3 for a soul. DropLoot
// provides the matching drop at each of these steps.
void GameController::OnIncreaseCoinListener() {
  if (GameVariables::TutorialIndex == 2) EventManager::FireOpenTutorialListener();
}

void GameController::OnIncreaseDiamondListener() {
  if (GameVariables::TutorialIndex == 5) EventManager::FireOpenTutorialListener();
}

void GameController::OnIncreaseSoulListener() {
  if (GameVariables::TutorialIndex == 3) EventManager::FireOpenTutorialListener();
}

}  // namespace game
