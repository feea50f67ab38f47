/*
 * Runs one operation over the signals of the bus, whose differing handler types rule out a plain
 * array.
 */
#include "game/core/EventManager.h"

namespace game {

namespace {
// The one list both functions below rely on: a signal added to the class but not here would keep
// its handlers through ClearAll and UnsubscribeAll.
template <class F>
void ForEachEvent(F&& f) {
  f(EventManager::U_AdsListener);
  f(EventManager::HeroArmyRankListener);
  f(EventManager::HeroStarArmyRankListener);
  f(EventManager::HeroUnlockListener);
  f(EventManager::HeroLevelUpListener);
  f(EventManager::HeroSkillUnlockListener);
  f(EventManager::IsSoulListener);
  f(EventManager::OpenTutorialListener);
  f(EventManager::CloseTutorialListener);
  f(EventManager::IncreaseCoinListener);
  f(EventManager::DescreaseCoinListener);
  f(EventManager::IncreaseDiamondListener);
  f(EventManager::DescreaseDiamondListener);
  f(EventManager::IncreaseSoulListener);
  f(EventManager::DescreaseSoulListener);
  f(EventManager::UI_OKGift_Listener);
}
}  // namespace

void EventManager::ClearAll() {
  ForEachEvent([](auto& e) { e.Clear(); });
}

void EventManager::UnsubscribeAll(const void* owner) {
  ForEachEvent([owner](auto& e) { e.UnsubscribeOwner(owner); });
}

}  // namespace game
