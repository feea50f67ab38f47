/*
 * Exercises the static events of EventManager: subscribing, firing, and removing handlers, also
 * while a firing is running. The fixture's three listeners append to one shared log, so a single
 * comparison shows who ran, in what order and with which payload. Handlers are either an object
 * with a method, a lambda under an explicit key, or a free function, and removal has to name the
 * same key. Since the events outlive each test, the fixture clears them on both sides.
 */
#include "game/core/EventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

// Records every call so tests can assert on order and payloads.
struct Listener {
  // Not owned. It points at the fixture's log, which all three listeners share so that the order
  // between them is visible.
  std::vector<std::string>* log;
  std::string name;

  void OnHeroUnlockListener(int id) { log->push_back(name + ":" + std::to_string(id)); }
  void OnOpenTutorialListener() { log->push_back(name); }
  void OnCloseTutorialListener() { log->push_back(name + "-close"); }
  void OnHeroSkillUnlockListener(int id, int skin) {
    log->push_back(name + ":" + std::to_string(id) + "/" + std::to_string(skin));
  }
  void OnIsSoulListener(bool b) { log->push_back(name + (b ? ":yes" : ":no")); }

  // A component's enable/disable pair.
  void OnEnable() { EventManager::OpenTutorialListener.Subscribe(this, &Listener::OnOpenTutorialListener); }
  // Has to name the same object and method as OnEnable, because an entry is matched on both
  // together.
  void OnDisable() {
    EventManager::OpenTutorialListener.Unsubscribe(this, &Listener::OnOpenTutorialListener);
  }
};

class EventManagerTest : public testing::Test {
 protected:
  void SetUp() override { EventManager::ClearAll(); }
  // The entries refer to a, b and c, which die with the fixture; without this, the static events
  // would keep handlers for destroyed objects and a later firing could call them.
  void TearDown() override { EventManager::ClearAll(); }
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"}, c{&log, "c"};
};

TEST_F(EventManagerTest, FiringWithoutSubscribersDoesNothing) {
  EventManager::FireDescreaseCoinListener();
  EventManager::FireHeroUnlockListener(3);
  EventManager::Fire_U_AdsListener();
  EXPECT_TRUE(log.empty());
}

TEST_F(EventManagerTest, RunsHandlersInSubscriptionOrderWithPayload) {
  // Subscribing b before a makes the expected order differ from the order of names and of
  // declaration, so only true subscription order passes.
  EventManager::HeroUnlockListener.Subscribe(&b, &Listener::OnHeroUnlockListener);
  EventManager::HeroUnlockListener.Subscribe(&a, &Listener::OnHeroUnlockListener);
  EventManager::HeroUnlockListener.Subscribe(&c, &Listener::OnHeroUnlockListener);
  EventManager::HeroSkillUnlockListener.Subscribe(&a, &Listener::OnHeroSkillUnlockListener);
  EventManager::IsSoulListener.Subscribe(&a, &Listener::OnIsSoulListener);

  EventManager::FireHeroUnlockListener(7);
  EventManager::FireHeroSkillUnlockListener(4, 2);
  EventManager::FireIsSoulListener(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "c:7", "a:4/2", "a:yes"}));
}

TEST_F(EventManagerTest, DisabledComponentIsNotCalled) {
  a.OnEnable();
  b.OnEnable();
  a.OnDisable();
  EventManager::FireOpenTutorialListener();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventManagerTest, TwiceSubscribedRunsTwiceAndUnsubscribeRemovesTheLatestEqualEntry) {
  auto& ev = EventManager::OpenTutorialListener;
  ev.Subscribe(&a, &Listener::OnOpenTutorialListener);
  ev.Subscribe(&b, &Listener::OnOpenTutorialListener);
  ev.Subscribe(&a, &Listener::OnOpenTutorialListener);
  EventManager::FireOpenTutorialListener();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

  // Same object, other method: not equal, nothing removed.
  ev.Unsubscribe(&a, &Listener::OnCloseTutorialListener);
  // Other object, same method: not equal either.
  ev.Unsubscribe(&c, &Listener::OnOpenTutorialListener);
  // The entries are a, b, a at this point. Taking the latest leaves a, b; taking the first would
  // leave b, a, which the next check would catch.
  ev.Unsubscribe(&a, &Listener::OnOpenTutorialListener);
  log.clear();
  EventManager::FireOpenTutorialListener();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // the last "a" went, the first stays

  ev.Unsubscribe(&a, &Listener::OnOpenTutorialListener);
  ev.Unsubscribe(&a, &Listener::OnOpenTutorialListener);  // none left: no effect
  log.clear();
  EventManager::FireOpenTutorialListener();
  EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(EventManagerTest, ChangesDuringAFiringApplyFromTheNextFiring) {
  auto& ev = EventManager::OpenTutorialListener;
  // "a" removes "b" and adds "c"; both changes wait for the next firing.
  ev.Subscribe(engine::HandlerKey::Tagged(&a), [&] {
    log.push_back("a");
    b.OnDisable();
    c.OnEnable();
  });
  b.OnEnable();
  EventManager::FireOpenTutorialListener();
  // b still runs although it was removed before its turn, and c stays silent although it was
  // added. A component may therefore be called once more after its OnDisable, if that happens
  // during a firing.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

  log.clear();
  // Without this the lambda would run again, log another "a" and subscribe c a second time.
  ev.Unsubscribe(engine::HandlerKey::Tagged(&a));
  EventManager::FireOpenTutorialListener();
  EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST_F(EventManagerTest, HandlerMayChangeOtherEventsAndFireAgain) {
  int depth = 0;
  EventManager::OpenTutorialListener.Subscribe(engine::HandlerKey::Tagged(&a), [&] {
    log.push_back("open");
    EventManager::CloseTutorialListener.Subscribe(&b, &Listener::OnCloseTutorialListener);
    // The depth counter lets only the first run fire again; without it the handler would recurse
    // without end.
    if (++depth == 1) EventManager::FireOpenTutorialListener();  // nested firing
  });
  EventManager::FireOpenTutorialListener();
  EventManager::FireCloseTutorialListener();
  // The handler runs twice, once nested, and each run subscribes b to the close event. One close
  // firing therefore logs "b-close" twice.
  EXPECT_EQ(log, (std::vector<std::string>{"open", "open", "b-close", "b-close"}));
}

TEST_F(EventManagerTest, SelfUnsubscribeDuringFiringStillFinishesTheList) {
  auto& ev = EventManager::IncreaseCoinListener;
  ev.Subscribe(engine::HandlerKey::Tagged(&a), [&] {
    log.push_back("a");
    // The handler removes its own entry and then still uses its captures on the next line, so the
    // callable has to stay alive until it returns.
    EventManager::IncreaseCoinListener.Unsubscribe(engine::HandlerKey::Tagged(&a));
    EventManager::IncreaseCoinListener.Unsubscribe(engine::HandlerKey::Tagged(&b));
  });
  ev.Subscribe(engine::HandlerKey::Tagged(&b), [&] { log.push_back("b"); });
  EventManager::FireIncreaseCoinListener();
  EventManager::FireIncreaseCoinListener();
  // Both entries come from the first firing, where b runs despite being removed. The second firing
  // finds an empty list and adds nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, UnsubscribeAllDropsOneOwnerEverywhere) {
  EventManager::HeroUnlockListener.Subscribe(&a, &Listener::OnHeroUnlockListener);
  EventManager::HeroUnlockListener.Subscribe(&b, &Listener::OnHeroUnlockListener);
  a.OnEnable();
  // Matches on the object alone, whatever the event or method, so a disappears from two events of
  // different signatures while b keeps its place.
  EventManager::UnsubscribeAll(&a);
  EventManager::FireHeroUnlockListener(1);
  EventManager::FireOpenTutorialListener();
  EXPECT_EQ(log, (std::vector<std::string>{"b:1"}));
}

// The body is empty because the test only needs the function's address as a key.
void FreeHandler(int) {}

TEST_F(EventManagerTest, FreeFunctionsAreKeyedByFunction) {
  EventManager::HeroLevelUpListener.Subscribe(&FreeHandler);
  EventManager::HeroLevelUpListener.Subscribe(&FreeHandler);
  EventManager::HeroLevelUpListener.Unsubscribe(&FreeHandler);
  // Two equal entries less one removal leave one, the same rule as for objects with methods.
  EXPECT_EQ(EventManager::HeroLevelUpListener.Count(), 1u);
}

}  // namespace
}  // namespace game
