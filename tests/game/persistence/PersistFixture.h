/*
 * Base for tests that need a running game over a store of their choice. The records are static and
 * outlive a test, so they are reset both before and after each one. Start can be called again
 * within a test: it replaces the scene but leaves the records and the clock as they are.
 */
#pragma once
// A scene with fake services and a fresh set of records, for the save tests.
#include <gtest/gtest.h>

#include "game/core/GameStatistics.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/persistence/LifeCycleGame.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/RecordingNative.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <memory>
#include <string>
#include <vector>

inline void ResetRecords() {
  game::GameVariables::ResetToDefaults();
  game::PlayerProperties::ResetToDefaults();
  game::HeroProperties::ResetToDefaults();
  game::GameStatistics::ResetToDefaults();
}

class PersistTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecords();
    game::LifeCycleGame::log = [this](const std::string& line) { logs.push_back(line); };
  }
  void TearDown() override {
    // The scene goes while the log callback still works; the callback captures this fixture, so it
    // must be cleared before the fixture dies.
    scene.reset();
    game::LifeCycleGame::log = nullptr;
    ResetRecords();
  }

  // A fresh scene on `store`, as one start of the game.
  engine::Scene& Start(engine::SettingsStore& store) {
    // The old scene is destroyed before the services are pointed at another store.
    scene.reset();
    services.store = &store;
    services.clock = &clock;
    services.native = &native;
    services.random = &random;
    scene = std::make_unique<engine::Scene>(&services);
    return *scene;
  }
  game::LifeCycleGame& StartGame(engine::SettingsStore& store) {
    return Start(store).CreateObject("LifeCycleGame").AddComponent<game::LifeCycleGame>();
  }

  engine::FakeClock clock;
  engine::RecordingNative native;
  // A fixed seed makes the random sequence the same in each run.
  engine::Random random{1};
  engine::Services services;
  std::unique_ptr<engine::Scene> scene;
  std::vector<std::string> logs;
};
