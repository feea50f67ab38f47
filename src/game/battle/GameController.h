#pragma once
// The battle controller: keeps one enemy standing at the anchor, turns each kill into progress
// (wave, stage, boss, loot) and runs the boss clock, endless mode and special fights.
// Every kill of the game passes through OnEnemyKilled.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/BattleSeams.h"
#include "game/battle/ScalePulse.h"
#include "game/core/AmountLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Enemy;
class EnemyHealth;

class GameController : public engine::Component {
 public:
  static constexpr const char* kTag = "_GameController";
  static constexpr float kBossSeconds = 30.0f;
  static constexpr float kBossTick = 0.1f;
  static constexpr float kBarStep = 0.0033333334f;  // one tick of the 30 s bar
  static constexpr int kFreezePrice = 100;
  static constexpr int kSoulKinds = 30;
  static constexpr std::array<const char*, 10> bg_name{
      "scene_bingxue", "scene_gongdian", "scene_guchengyiji", "scene_huangyuan", "scene_jiaowai",
      "scene_lanseshenye", "scene_rongyan", "scene_shamo", "scene_yinansenlin", "scene_yougu"};
  static constexpr const char* kSpecialFightBackground = "scene_gongdian";

  GameController();

  // Battle state.
  bool isBoss = false;
  bool isModeEndless = false;
  bool isFight = false;
  float TimeBoss = kBossSeconds;
  double baseHealth = 11;
  double bossHealth = 0;
  double baseGold = 1;
  int baseJewel = 0;
  int baseDiamond = 0;
  int percentDiamond = 0;
  int baseSoul = 0;
  int percentSoul = 0;
  bool isChest = false;
  std::vector<int> goldDivisor;
  std::array<int, 5> bossMultiplier{2, 4, 6, 7, 10};
  std::string currentBGName;

  // Scene references, set up with the scene.
  engine::ObjectRef<engine::SpriteRenderer> Background;
  std::vector<engine::Template> Enemys;
  std::array<engine::ObjectRef<>, 3> _TransTarget;  // HUD counters by pick-up id
  engine::ObjectRef<> TransformEnemy;
  std::optional<engine::Template> SmokeEffect;
  std::optional<engine::Template> SceneBossText, SceneUnlockBg, SceneSpcFinish, SceneSpcFailure;
  // Pick-ups are loaded by name.
  std::string CoinTemplate = "Coin";
  std::string SoulTemplate = "Soul";
  engine::ObjectRef<EnemyHealth> EnemyHealthScript;
  engine::ObjectRef<engine::Label> TxtJewel, TxtGold, TxtDiamond, TxtStage, TxtWave;
  std::string NormalFont, FreezeFont;
  engine::ObjectRef<> UI_FreezeTime, UI_Scene, UI_Boss, UI_Time, UI_Time_Progress;
  engine::ObjectRef<> FightBoss, LeaveBoss, LeaveScp, Dialog_Quit;
  engine::ObjectRef<> Enemy_Clone;
  BattleSeams seams;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Start() override;
  void Update(float dt) override;

  void SpawnEnemy();
  void SpawnEnemyBoss(int IntParams, double health);
  void OnEnemyKilled(int TypeOfEnemy);
  void OnClickSwitch();
  void CountDownTimeBoss();
  void FreezeTime();
  // The boss clock can be frozen: a normal boss stands and its clock runs.
  bool CanFreezeTime() const;
  // The OK of the freeze dialog: charges kFreezePrice Jewel and freezes, only when both hold.
  bool BuyFreezeTime();
  void SetBackground();
  void ChangeBackground(const std::string& name);
  // Spawns the bonus angel from stage 10 on, and always schedules the next call.
  void SpawnAngel();
  void SpawnHero();
  void OnHeroUnlockListener(int HeroID);
  void OnUserAttemptToRate();
  void OnIncreaseCoinListener();
  void OnIncreaseDiamondListener();
  void OnIncreaseSoulListener();

  // The enemy standing now, or nullptr.
  Enemy* standingEnemy() const;
  glm::vec3 DropPoint() const;

 private:
  engine::Routine Begin();
  engine::Routine IESpawn();
  void ScheduleAngel();
  void OnBossKilled();
  void DropLoot();
  void SpawnCoins(int id, int count, double gold);
  void SpawnSoul(int hero, int number);
  void WireEnemy(Enemy& enemy);
  void UnwireEnemy(Enemy& enemy);
  void ResetTimeBar();
  void SetTimeFont(const std::string& font);
  void SpawnBanner(const std::optional<engine::Template>& banner);
  void DestroyStandingEnemy();
  static void Show(const engine::ObjectRef<>& obj, bool on);
  static bool Shown(const engine::ObjectRef<>& obj);
  ScalePulse wavePulse_, bossPulse_;
  AmountLabel jewelLabel_, goldLabel_, diamondLabel_;
};

}  // namespace game
