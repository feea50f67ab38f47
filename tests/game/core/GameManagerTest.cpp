/*
 * Checks that the one GameManager starts in the null state, and that its setter stores the new
 * state before raising the change event, while a direct write to the field raises nothing.
 */
#include "game/core/GameManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

class GameManagerTest : public testing::Test {
 protected:
  // The instance is shared by the whole process, so a state set by one test would otherwise reach
  // the next.
  void SetUp() override { GameManager::ResetForTests(); }
  void TearDown() override { GameManager::ResetForTests(); }
};

TEST_F(GameManagerTest, SingleInstanceStartsInNullState) {
  GameManager& first = GameManager::Instance();
  EXPECT_EQ(&first, &GameManager::Instance());
  EXPECT_EQ(first.gameState, GameState::NullState);
  // Pins the numeric values, so reordering the enumerators fails here.
  EXPECT_EQ(static_cast<int>(GameState::Tutorial), 1);
  EXPECT_EQ(static_cast<int>(GameState::Game), 2);
}

TEST_F(GameManagerTest, SetGameStateRaisesEvenWhenUnchangedButTheFieldAloneDoesNot) {
  GameManager& gm = GameManager::Instance();
  int raised = 0;
  GameState seen = GameState::NullState;
  gm.OnStateChange.Subscribe(engine::HandlerKey::Tagged(this), [&] {
    ++raised;
    seen = GameManager::Instance().gameState;  // already stored when handlers run
  });

  gm.gameState = GameState::Tutorial;
  EXPECT_EQ(raised, 0);
  gm.SetGameState(GameState::Game);
  gm.SetGameState(GameState::Game);
  // Two calls with the same state count as two changes; handlers must cope with being told of a
  // state they already know.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(seen, GameState::Game);
}

TEST_F(GameManagerTest, SetGameStateWithoutSubscribersJustStores) {
  GameManager::Instance().SetGameState(GameState::Tutorial);
  EXPECT_EQ(GameManager::Instance().gameState, GameState::Tutorial);
}

}  // namespace
}  // namespace game
