/*
 * Gives the game's phases fixed 32-bit values, zero meaning none set.
 */
#pragma once
#include <cstdint>

namespace game {

enum class GameState : std::int32_t { NullState = 0, Tutorial = 1, Game = 2 };

}  // namespace game
