#pragma once
// What the battle controller asks of the screens, windows and services built around it. Each
// entry may stay empty: the battle then goes on without that piece (no button, no banner, no
// save) and never breaks. The scene builder fills in what exists.
#include <functional>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {

struct BattleSeams {
  // Runs first in the controller's start routine; the HUD sets the game state here.
  std::function<void()> hudStart;
  // Places every unlocked hero on the field at start, and one newly unlocked hero.
  std::function<void()> spawnHero;
  std::function<void(int heroId)> onHeroUnlock;
  // An unlock button for a hero at a world position; returns it so it can slide in or join the
  // tutorial layer (nullptr when there is none).
  std::function<engine::GameObject*(int heroId, glm::vec3 position)> spawnUnlockButton;
  // The HUD's unlock-track display.
  std::function<void()> setUIIconUnlockWithBoss;
  std::function<void()> setUITextUnlockWithBoss;
  std::function<void()> disableUnlockWithBoss;
  // Closes the HUD's sliding panel after a special fight was picked on it.
  std::function<void()> onClickOutSlider;
  std::function<void()> adWarning;
  std::function<void()> preloadInterstitial;
  std::function<void()> saveGame;
  // The reward window after every tenth stage.
  std::function<void()> spawnRewardGold;
  // The bonus angel, when its timer falls due.
  std::function<void()> spawnAngel;
  // The freeze button was pressed: opens the confirmation (the HUD's dialog).
  std::function<void()> onClickFreezeTime;
};

}  // namespace game
