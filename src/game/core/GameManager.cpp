/*
 * Creates the manager on demand and stores a new state before firing, so listeners already read
 * it.
 */
#include "game/core/GameManager.h"

namespace game {

GameManager& GameManager::Instance() {
  if (!_instance) _instance.reset(new GameManager());
  return *_instance;
}

void GameManager::ResetForTests() { _instance.reset(); }

void GameManager::SetGameState(GameState state) {
  gameState = state;
  OnStateChange.Fire();
}

}  // namespace game
