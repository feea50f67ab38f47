/*
 * Lets game systems notify each other through static signals without holding references to one
 * another. Each signal has a Fire function that passes its arguments straight on, so the handlers
 * have finished by the time it returns. The signals are shared by the whole program and outlive
 * any scene, which is why an object has to take its handlers off before it dies.
 */
#pragma once
// The game's event bus. Listeners subscribe when enabled and unsubscribe the same handler when
// disabled:  EventManager::HeroUnlockListener.Subscribe(this, &GameController::OnHeroUnlockListener)
// Firing is synchronous, in subscription order, over the list as it was when the firing began.
#include "platform/scene/Signal.h"

namespace game {

// The handler aliases fix what each event carries; changing one means changing its Fire function
// and its subscribers too.
class EventManager {
 public:
  using U_AdsHandler = void();
  using HeroArmyRankHandler = void();
  using HeroStarArmyRankHandler = void();
  using HeroUnlockHandler = void(int ID);
  using HeroLevelUpHandler = void(int ID);
  using HeroSkillUnlockHandler = void(int ID, int skin);
  using IsSoulHandler = void(bool BoolParams);
  using TutorialHandler = void();
  using CoinChangeHandler = void();
  using DiamondChangeHandler = void();
  using SoulChangeHandler = void();
  using UI_OKGift_Handler = void();

  // Inline statics give the program a single copy of each signal, however many sources include
  // this header.
  static inline engine::Signal<U_AdsHandler> U_AdsListener;
  static inline engine::Signal<HeroArmyRankHandler> HeroArmyRankListener;
  static inline engine::Signal<HeroStarArmyRankHandler> HeroStarArmyRankListener;
  static inline engine::Signal<HeroUnlockHandler> HeroUnlockListener;
  static inline engine::Signal<HeroLevelUpHandler> HeroLevelUpListener;
  static inline engine::Signal<HeroSkillUnlockHandler> HeroSkillUnlockListener;
  static inline engine::Signal<IsSoulHandler> IsSoulListener;
  static inline engine::Signal<TutorialHandler> OpenTutorialListener;
  static inline engine::Signal<TutorialHandler> CloseTutorialListener;
  // The currency events carry no amount: a handler learns only that something changed and has to
  // read the new total itself. Code that fires one should therefore store the total first.
  static inline engine::Signal<CoinChangeHandler> IncreaseCoinListener;
  static inline engine::Signal<CoinChangeHandler> DescreaseCoinListener;
  static inline engine::Signal<DiamondChangeHandler> IncreaseDiamondListener;
  static inline engine::Signal<DiamondChangeHandler> DescreaseDiamondListener;
  static inline engine::Signal<SoulChangeHandler> IncreaseSoulListener;
  static inline engine::Signal<SoulChangeHandler> DescreaseSoulListener;
  static inline engine::Signal<UI_OKGift_Handler> UI_OKGift_Listener;

  static void Fire_U_AdsListener() { U_AdsListener.Fire(); }
  static void FireHeroArmyRankListener() { HeroArmyRankListener.Fire(); }
  static void FireHeroStarArmyRankListener() { HeroStarArmyRankListener.Fire(); }
  static void FireHeroUnlockListener(int IntPrams) { HeroUnlockListener.Fire(IntPrams); }
  static void FireHeroLevelUpListener(int IntPrams) { HeroLevelUpListener.Fire(IntPrams); }
  // Hero ID first, then skin; both are ints, so swapped arguments would still compile.
  static void FireHeroSkillUnlockListener(int IntPrams, int IntPrams2) {
    HeroSkillUnlockListener.Fire(IntPrams, IntPrams2);
  }
  static void FireIsSoulListener(bool BoolParams) { IsSoulListener.Fire(BoolParams); }
  static void FireOpenTutorialListener() { OpenTutorialListener.Fire(); }
  static void FireCloseTutorialListener() { CloseTutorialListener.Fire(); }
  static void FireIncreaseCoinListener() { IncreaseCoinListener.Fire(); }
  static void FireDescreaseCoinListener() { DescreaseCoinListener.Fire(); }
  static void FireIncreaseDiamondListener() { IncreaseDiamondListener.Fire(); }
  static void FireDescreaseDiamondListener() { DescreaseDiamondListener.Fire(); }
  static void FireIncreaseSoulListener() { IncreaseSoulListener.Fire(); }
  static void FireDescreaseSoulListener() { DescreaseSoulListener.Fire(); }
  static void Fire_UI_OKGift_Listener() { UI_OKGift_Listener.Fire(); }

  // Drops every handler of every event (tests, scene teardown).
  static void ClearAll();
  // Drops every handler an object left behind on any event.
  static void UnsubscribeAll(const void* owner);
};

}  // namespace game
