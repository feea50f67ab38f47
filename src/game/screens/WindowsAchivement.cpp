/*
 * Compares nine game counters with stored goals and pays for those reached. Static helpers do the
 * comparing and the text, so they work without an open window; the caller passes in the summed
 * hero levels, which the window takes once in OnOpen. Collecting moves the goal on, redraws the
 * rows, spawns the reward and saves, in that order.
 */
#include "game/screens/WindowsAchivement.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/features/AudioController.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/persistence/SaveCodec.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using GV = GameVariables;
using PP = PlayerProperties;

namespace {

// The enum-free indices come from callers as plain ints, so this check has to precede each cast to
// an array index.
bool Valid(int i) { return i >= 0 && i < WindowsAchivement::kCount; }

// Counters shown as they stand ("25 / 30"), and those that grow by orders of magnitude.
bool Converted(int i) { return i == 3 || i == 4 || i == 5; }

}  // namespace

WindowsAchivement::WindowsAchivement() {
  openSound = AudioController::effect_open_windows;
  closeSound = AudioController::effect_close_windows;
}

// Adds in 64 bits and caps the result at INT32_MAX, so very high levels cannot wrap into a
// negative counter.
int WindowsAchivement::SumHeroLevels() {
  long long sum = 0;
  for (int level : HeroProperties::HeroLevel) sum += level;
  return sum > INT32_MAX ? INT32_MAX : static_cast<int>(sum);
}

// Gold is the amount held now, not a lifetime total, so spending can take a reached achievement
// back below its goal.
double WindowsAchivement::Counter(int i, int heroesLevel) {
  switch (i) {
    case 0: return GV::Stage;
    case 1: return GV::MonsterKilled;
    case 2: return GV::BossKilled;
    case 3: return GV::TapCount;
    case 4: return GV::Gold;
    case 5: return PP::PlayerDamage;
    case 6: return PP::PlayerLevel;
    case 7: return heroesLevel;
    case 8: return GV::TapAngel;
    default: return 0;
  }
}

// Valid comes first because the goal table is indexed only when it holds. Meeting the goal exactly
// counts as reached.
bool WindowsAchivement::Reached(int i, int heroesLevel) {
  return Valid(i) && Counter(i, heroesLevel) >= GV::Achivement[static_cast<std::size_t>(i)];
}

bool WindowsAchivement::AnyReached(int heroesLevel) {
  for (int i = 0; i < kCount; ++i)
    if (Reached(i, heroesLevel)) return true;
  return false;
}

std::string WindowsAchivement::Mission(int i, int heroesLevel) {
  if (!Valid(i)) return {};
  const double counter = Counter(i, heroesLevel);
  const double goal = GV::Achivement[static_cast<std::size_t>(i)];
  if (Converted(i)) return UltilG::DoubleConvert(counter, 2) + " / " + UltilG::DoubleConvert(goal, 2);
  return SaveCodec::FormatDouble(counter) + " / " + SaveCodec::FormatDouble(goal);
}

// Goals move by a fixed step or a factor, and the counter is not reset. At stage 35 with a goal of
// 10, three collections are possible, at 10, 20 and 30, before the goal of 40 stops them.
double WindowsAchivement::NextGoal(int i, double goal) {
  switch (i) {
    case 0: return goal + 10;
    case 1: return goal * 3;
    case 2: return goal + 10;
    case 3: return goal + 1000;
    case 4: return goal * 10;
    case 5: return goal * 10;
    case 6: return goal + 10;
    case 7: return goal + 50;
    case 8: return goal + 10;
    default: return goal;
  }
}

void WindowsAchivement::OnOpen() {
  // Must come first: the button and mission rows read this sum.
  HeroesLevel = SumHeroLevels();
  SetButtonReward();
  SetDescription();
  SetMission();
}

void WindowsAchivement::SetButtonReward() {
  for (int i = 0; i < kCount; ++i)
    widgets::SetSprite(BtnReward[static_cast<std::size_t>(i)], Reached(i, HeroesLevel) ? kReached : kOpen);
}

void WindowsAchivement::SetDescription() {
  for (int i = 0; i < kCount; ++i) widgets::SetText(TxtDesc[static_cast<std::size_t>(i)], kTitles[static_cast<std::size_t>(i)]);
}

void WindowsAchivement::SetMission() {
  for (int i = 0; i < kCount; ++i) widgets::SetText(TxtMission[static_cast<std::size_t>(i)], Mission(i, HeroesLevel));
}

void WindowsAchivement::OnClickAchivement(int i) {
  if (!Valid(i) || closing() || !isActiveAndEnabled() || !Reached(i, HeroesLevel)) return;
  double& goal = GV::Achivement[static_cast<std::size_t>(i)];
  // The reference writes straight into the shared table, and the redraw below needs the new goal
  // to decide whether the button stays lit.
  goal = NextGoal(i, goal);
  SetButtonReward();
  SetDescription();
  SetMission();
  SpawnJewel();
  LifeCycleGame::SaveNow();
}

// Spawns ten pick-ups worth one Jewel each, or credits all ten at once when the template is not
// found.
void WindowsAchivement::SpawnJewel() {
  const engine::Template* t = scene().templates().Find(Jewel);
  if (!t) {
    // Without the pick-up the reward is still the player's.
    GV::Jewel += kJewelPerCollection;
    return;
  }
  GameController* gc = Controller();
  for (int n = 0; n < kJewelPerCollection; ++n) {
    engine::GameObject& obj = scene().Instantiate(*t, glm::vec3(0.0f));
    if (Coin* coin = obj.GetComponent<Coin>()) {
      coin->id = Coin::kJewel;
      if (gc) coin->TransTarget = gc->_TransTarget;
      coin->JewelNumber = 1;
    }
  }
}

// Looks the controller up by tag when the reference is empty. It may still return null, in which
// case the pick-ups keep the target they were made with.
GameController* WindowsAchivement::Controller() {
  if (!_gamecontroller)
    if (engine::GameObject* o = scene().FindWithTag(GameController::kTag))
      _gamecontroller.Reset(o->GetComponent<GameController>());
  return _gamecontroller.get();
}

}  // namespace game
