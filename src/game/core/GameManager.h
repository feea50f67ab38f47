#pragma once
// Holds whether the player is in the tutorial or playing; created on first use.
#include <memory>

#include "game/core/GameState.h"
#include "platform/scene/Signal.h"

namespace game {

class GameManager {
 public:
  using OnStateChangeHandler = void();

  static GameManager& Instance();
  // Drops the instance so the next Instance() starts again from NullState.
  static void ResetForTests();

  // Stores the state and raises OnStateChange, even when the state is unchanged.
  void SetGameState(GameState state);

  // Writing this directly raises nothing.
  GameState gameState = GameState::NullState;
  engine::Signal<OnStateChangeHandler> OnStateChange;

 private:
  GameManager() = default;
  static inline std::unique_ptr<GameManager> _instance;
};

}  // namespace game
