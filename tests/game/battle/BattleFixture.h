#pragma once
// The real battle scene, headless, with fake services and fresh static records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/Coin.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/battle/Player.h"
#include "game/battle/Soul.h"
#include "game/content/GamePlayScene.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "platform/input/Button.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Random.h"
#include "platform/services/RecordingNative.h"
#include "platform/services/Services.h"
#include "platform/services/SilentAudio.h"
#include "platform/store/MemoryStore.h"

namespace game::testing {

inline void ResetRecords() {
  GameVariables::ResetToDefaults();
  PlayerProperties::ResetToDefaults();
  HeroProperties::ResetToDefaults();
  EventManager::ClearAll();
  GameManager::ResetForTests();
  Player::EnemyScript.Reset();
  Player::TotalCriticalHits = 0;
}

class BattleFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    ResetRecords();
    // A finished tutorial unless a test says otherwise.
    GameVariables::TutorialIndex = 14;
    PlayerProperties::PlayerDamage = 1;
  }
  void TearDown() override {
    scene_.reset();
    ResetRecords();
  }

  // Builds the scene and lets the controller's start routine run.
  void Build() {
    services_.clock = &clock_;
    services_.random = &random_;
    services_.audio = &audio_;
    services_.ads = &ads_;
    services_.native = &native_;
    services_.store = &store_;
    scene_ = std::make_unique<engine::Scene>(&services_);
    game::BuildGamePlayScene(*scene_);
    gc = scene_->FindObjectOfType<GameController>();
    ASSERT_NE(gc, nullptr);
    gc->seams.saveGame = [this] { ++saves; };
    gc->seams.adWarning = [this] { adWarnings.push_back(GameVariables::Stage); };
    gc->seams.spawnRewardGold = [this] { rewardWindows.push_back(GameVariables::Stage); };
    gc->seams.disableUnlockWithBoss = [this] { ++unlockDisplayDisabled; };
    Frames(1);
  }

  engine::Scene& scene() { return *scene_; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene_->Step(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  Enemy* enemy() { return Player::EnemyScript.get(); }
  // A hero's hit for everything the standing enemy has left.
  void Kill() {
    Enemy* e = enemy();
    ASSERT_NE(e, nullptr);
    e->EnemyHit(2, e->fCurrentHp);
  }
  void KillAndStep() {
    Kill();
    Frames(1);
  }
  // The boss-kill branch at once: what a save made while the boss stood resumes to.
  void KillBoss() {
    GameVariables::Wave = 10;
    gc->isBoss = false;
    Kill();
  }

  engine::GameObject& Obj(const char* name) {
    // Hidden ones too.
    for (auto* o : scene_->AllObjects())
      if (o->name == name && !o->pendingDestroy()) return *o;
    throw std::runtime_error(std::string("no object ") + name);
  }
  glm::vec2 PixelOf(engine::GameObject& obj) {
    return engine::Cameras::Main(*scene_)->WorldToScreenPoint(obj.transform().position());
  }
  // One touch, down in one frame and up in the next.
  void TapAt(glm::vec2 px) {
    auto& input = engine::Input::Of(*scene_);
    input.InjectTouch(0, engine::TouchPhase::Began, px);
    Frames(1);
    input.InjectTouch(0, engine::TouchPhase::Ended, px);
    Frames(1);
  }
  // A spot of the battlefield away from every control.
  glm::vec2 Battlefield() { return {360.0f, 700.0f}; }

  std::vector<Coin*> Coins(int id) {
    std::vector<Coin*> out;
    for (auto* o : scene_->AllObjects())
      if (auto* c = o->GetComponent<Coin>(); c && !o->pendingDestroy() && c->id == id) out.push_back(c);
    return out;
  }
  std::vector<Soul*> Souls() {
    std::vector<Soul*> out;
    for (auto* o : scene_->AllObjects())
      if (auto* s = o->GetComponent<Soul>(); s && !o->pendingDestroy()) out.push_back(s);
    return out;
  }
  // Lets every pick-up in the air arrive and pay.
  void LandPickups() { Seconds(5); }

  GameController* gc = nullptr;
  int saves = 0;
  int unlockDisplayDisabled = 0;
  std::vector<int> adWarnings, rewardWindows;
  engine::FakeClock clock_;
  engine::Random random_{7};
  engine::SilentAudio audio_;
  engine::LocalAds ads_;
  engine::RecordingNative native_;
  engine::MemoryStore store_;

 private:
  engine::Services services_;
  std::unique_ptr<engine::Scene> scene_;
};

}  // namespace game::testing
