#include "app/GameSession.h"

#include "app/SessionPlatform.h"
#include "game/battle/Player.h"
#include "game/content/GamePlayScene.h"
#include "game/content/HudLayout.h"
#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStatistics.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/features/AdsController.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Random.h"
#include "platform/services/SilentAudio.h"
#include "platform/services/SystemClock.h"
#include "platform/tween/TweenSystem.h"

#include <chrono>

namespace app {

void FreshRecords() {
  game::EventManager::ClearAll();
  game::GameVariables::ResetToDefaults();
  game::PlayerProperties::ResetToDefaults();
  game::HeroProperties::ResetToDefaults();
  game::GameStatistics::ResetToDefaults();
  game::GameManager::ResetForTests();
  game::Player::TotalCriticalHits = 0;
}

GameSession::GameSession(const SessionConfig& config) {
  FreshRecords();
  if (!config.adTraces) {
    game::AdsController::log = [](const std::string&) {};
    silencedAdTraces_ = true;
  }
  if (config.simulated) {
    // A game in memory starts on a fixed day, so a seed plays the same game on any day; one on a
    // real save starts now, so the time of leaving it stamps is true for the window later.
    auto clock = config.storePath ? std::make_unique<engine::FakeClock>(engine::SystemClock().Now(),
                                                                        engine::SystemClock().Now().UtcOffset())
                                  : std::make_unique<engine::FakeClock>();
    fakeClock_ = clock.get();
    clock_ = std::move(clock);
  } else {
    clock_ = std::make_unique<engine::SystemClock>();
  }
  native_ = MakePlatformNative(config);
  uint64_t seed = config.seed;
  if (!config.simulated && seed == 0)
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  random_ = std::make_unique<engine::Random>(seed);
  engine::Audio* audio = config.audio;
  if (!audio) {
    silentAudio_ = std::make_unique<engine::SilentAudio>(false);  // a sim runs for days of game time
    audio = silentAudio_.get();
  }
  ads_ = std::make_unique<engine::LocalAds>();

  // The window tells the player through the native alert; tools read notice() and say it themselves.
  save_ = OpenPlatformSave(config, native_.get());
  if (config.storePath && !save_.persistent && config.storeMustOpen) throw SaveUnavailable(save_.notice);
  services_ = engine::Services{clock_.get(), random_.get(), audio, ads_.get(), native_.get(), save_.store.get()};

  newGame_ = !save_.store->HasKey("FirstSave");
  if (newGame_ && config.skipTutorialOnNewGame) game::GameVariables::TutorialIndex = 14;

  scene_ = std::make_unique<engine::Scene>(&services_);
  // Made first, so the save is loaded before any battle component runs.
  engine::GameObject& keeper = scene_->CreateObject("LifeCycleGame");
  keeper.dontDestroyOnLoad = true;
  keeper.AddComponent<game::LifeCycleGame>();

  if (config.startupScreen) {
    game::RegisterLoadingScene(*scene_);  // it leads on to "GamePlay" after its wait
    scene_->LoadScene("Loading");
  } else {
    game::RegisterGamePlayScene(*scene_);
    scene_->LoadScene("GamePlay");
  }
  // Made with the load rather than by the first tween, inside the first frame: its first block
  // of records is fresh memory, a few dozen page faults.
  scene_->System<engine::TweenSystem>(engine::FramePhase::Tweens);
}

GameSession::~GameSession() {
  save_.store->LandPendingWrite();  // what the last frame asked for, while the game is there to write it
  scene_.reset();  // components first: they unsubscribe from the records' events
  game::EventManager::ClearAll();
  if (silencedAdTraces_) game::AdsController::log = nullptr;
}

void GameSession::Step(float dt) {
  scene_->Step(dt);
  ads_->Update(dt);
  save_.store->LandPendingWrite();  // a reward the ads gave after the scene's frame
  if (fakeClock_) fakeClock_->AdvanceSeconds(dt);
}

void GameSession::Quit() {
  if (quit_) return;
  quit_ = true;
  // A simulated game on a real save runs its clock far ahead of the wall; it leaves at the
  // real time, which the player's next real start measures the absence from.
  if (fakeClock_ && save_.persistent) fakeClock_->Set(engine::SystemClock().Now());
  scene_->ApplicationQuit();
}

}  // namespace app
