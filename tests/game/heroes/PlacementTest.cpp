// Heroes arriving on the field: slots, the first hero's slot, the unlock button and the window.
#include "HeroField.h"

#include "game/battle/UI_BtnHero.h"
#include "game/screens/WindowsNewHero.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

namespace game::testing {
namespace {

// Checks which slot a fielded hero gets and what the unlock button and its window pay out. A
// hero's parent object is its slot, and the spawner's two lists hold the slots still free, so the
// tests read both after each placement. Heroes arrive through Field(), SpawnHero() or the unlock
// event, with their levels set beforehand because price and damage are computed from them. Arrival
// extends this with the full path: a button is prepared, a tap opens the window, and OK unlocks
// the hero or pays souls.
class Placement : public HeroField {
 protected:
  engine::GameObject* SlotOf(const Hero& h) { return h.gameObject().parent(); }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
  // hero without a parent gives false.
  bool IsSkySlot(const engine::GameObject* slot) { return slot && slot->name.rfind("SkySlot_", 0) == 0; }
  int HeroCount() { return static_cast<int>(scene.FindGameObjectsWithTag("Hero").size()); }
};

TEST_F(Placement, FlyersTakeSkySlotsAndTheRestGroundSlots) {
  for (int hero : {12, 14, 26, 0}) {
    SCOPED_TRACE(hero);
    Hero& h = Field(hero);
    EXPECT_EQ(IsSkySlot(SlotOf(h)), HeroSpawner::IsSkyHero(hero));
    const engine::GameObject* slot = SlotOf(h);
    // The slot's local y becomes the hero's local z, so depth follows the height of the slot.
    EXPECT_EQ(h.transform().localPosition(), glm::vec3(0, 0, slot->transform().localPosition().y));
    EXPECT_EQ(h.TransformEnemy.get(), anchor);
  }
  EXPECT_EQ(spawner.SkyListTransform.size(), 4u);
  EXPECT_EQ(spawner.HeroListTransform.size(), 22u);
}

TEST_F(Placement, StartPlacesEveryUnlockedHeroOnceWithoutArrivalEffects) {
  for (int hero : {0, 4, 12, 29}) HeroProperties::HeroUnlock[static_cast<size_t>(hero)] = 1;
  HeroProperties::HeroLevel[4] = 30;
  spawner.SpawnHero();
  EXPECT_EQ(HeroCount(), 4);
  EXPECT_TRUE(scene.Find("HeroSpawnEffect") == nullptr);
  EXPECT_EQ(HeroProperties::HeroPrice[4], HeroProperties::PriceAtLevel(4, 30));
  EXPECT_EQ(spawner.HeroListTransform.size(), 21u);
}

TEST_F(Placement, TheFirstHeroArrivesOnSlotTwentyWithItsEffect) {
  // Taken before the hero arrives, because placing it removes the entry and index 20 would then
  // name another slot or none.
  engine::GameObject* slot20 = spawner.HeroListTransform[20].get();
  GameVariables::TutorialIndex = 1;
  HeroProperties::HeroUnlock[0] = 1;
  HeroProperties::HeroLevel[0] = 1;
  EventManager::FireHeroUnlockListener(0);
  Hero& h = *spawner.Placed().back();
  EXPECT_EQ(SlotOf(h), slot20);
  engine::GameObject* fx = h.gameObject().FindChild("HeroSpawnEffect");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform().localPosition(), glm::vec3(0, 0.5f, 0));
  Run(0.45);
  EXPECT_EQ(h.gameObject().FindChild("HeroSpawnEffect"), nullptr);
}

TEST_F(Placement, TheFirstHeroFindsAFreeSlotWhenSlotTwentyIsGone) {
  for (int hero : {1, 2, 3, 4, 5}) Field(hero);
  // Index 20 exists only while the list has at least 21 entries, so this proves the first hero's
  // usual slot cannot be looked up.
  ASSERT_LE(spawner.HeroListTransform.size(), 20u);
  Hero& h = Field(0);
  EXPECT_FALSE(IsSkySlot(SlotOf(h)));
  EXPECT_EQ(HeroProperties::HeroPrice[0], HeroProperties::PriceAtLevel(0, 1));

  // With every ground slot taken the hero still gets its damage and price.
  spawner.HeroListTransform.clear();
  HeroProperties::HeroLevel[7] = 12;
  // Zeroed so that a price left from earlier cannot pass for a recomputed one.
  HeroProperties::HeroPrice[7] = 0;
  EventManager::FireHeroUnlockListener(7);
  EXPECT_EQ(HeroProperties::HeroPrice[7], HeroProperties::PriceAtLevel(7, 12));
  EXPECT_EQ(HeroProperties::HeroDamage[7], HeroProperties::DamageAtLevel(7, 12));
  // The skill value is a percentage on top of 1: a value of 20 would give 1.2.
  EXPECT_EQ(HeroProperties::HeroDamagePercent[7], 1.0f + HeroProperties::HeroSkillProperty[7][0][2] / 100.0f);
  EventManager::FireHeroUnlockListener(30);  // no such hero: nothing happens
  EventManager::FireHeroUnlockListener(-1);
  Run(kFrame);
  // Heroes 1 to 5 and hero 0 make six; hero 7 found no slot, and the ids 30 and -1 added nothing.
  EXPECT_EQ(HeroCount(), 6);
}

class Arrival : public Placement {
 protected:
  // The id and the unlock flag are set before the frame runs, so the button's first update already
  // finds them.
  UI_BtnHero& Button(int hero) {
    engine::GameObject& b = scene.Instantiate(HeroTemplates::UnlockButton(), glm::vec3(0, 0, hero / 3.0f), 0.0f);
    auto& btn = *b.GetComponent<UI_BtnHero>();
    btn.HeroID = hero;
    GameVariables::Unlocks[static_cast<size_t>(hero)] = 1;
    Run(kFrame);
    return btn;
  }
  WindowsNewHero* Window() { return scene.FindObjectOfType<WindowsNewHero>(); }
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  void PressOk() {
    WindowsNewHero* w = Window();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WindowsNewHero::FindConfirmButton(w->gameObject())->GetComponent<engine::Button>()->Click());
  }
};

TEST_F(Arrival, TheButtonShowsItsHeroAndItsWindowUnlocksIt) {
  UI_BtnHero& b = Button(12);
  EXPECT_EQ(b.SpriteIcon->sprite, HeroProperties::HeroName[12]);
  EXPECT_EQ(b.TextHeroName->text, HeroProperties::Name[12]);
  // A checked reference, since b itself must not be used once the button is destroyed.
  engine::ObjectRef<> button(&b.gameObject());

  ASSERT_TRUE(b.gameObject().GetComponent<engine::Button>()->Click());
  EXPECT_EQ(GameVariables::Unlocks[12], -1);
  b.OnClickOpen();  // a second tap opens no second window
  Run(kFrame);
  ASSERT_NE(Window(), nullptr);
  EXPECT_EQ(Window()->iD, 12);
  EXPECT_TRUE(Window()->Heroes[12]->activeSelf());
  EXPECT_FALSE(Window()->Heroes[11]->activeSelf());

  int levelUps = 0;
  EventManager::HeroLevelUpListener.Subscribe(engine::HandlerKey::Tagged(&levelUps), [&](int id) {
    EXPECT_EQ(id, 12);
    ++levelUps;
  });
  WindowsNewHero* window = Window();
  PressOk();
  // No frame has run since the first press, so the window object still exists and can take a
  // second one.
  window->OnClickOK();  // pressed again before it closes: paid once
  Run(kFrame);
  EXPECT_EQ(HeroProperties::HeroUnlock[12], 1);
  EXPECT_EQ(HeroProperties::HeroLevel[12], 1);
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(HeroCount(), 1);
  EXPECT_TRUE(IsSkySlot(SlotOf(*spawner.Placed().back())));
  EXPECT_FALSE(button);
  EXPECT_EQ(Window(), nullptr);
}

TEST_F(Arrival, AKnownHeroPaysTenSoulsInsteadOfASecondFigure) {
  // Level 3 differs from the level 1 a new unlock gives, so a reset or an increase would show
  // below.
  Field(14, 3);
  Button(14).OnClickOpen();
  Run(kFrame);
  PressOk();
  Run(kFrame);
  EXPECT_EQ(HeroProperties::HeroSoul[14], 10);
  EXPECT_EQ(HeroProperties::HeroLevel[14], 3);
  EXPECT_EQ(HeroCount(), 1);
}

TEST_F(Arrival, TheWindowChoosesItsHeroByHowItWasOpened) {
  struct Case {
    int index, set;
    bool inFirstThree;
  };
  // Index 1 replaces the preset 17 with a hero from 0 to 2, whichever it is; indexes 0 and 3 keep
  // the preset.
  for (const Case& c : {Case{1, 17, true}, Case{0, 17, false}, Case{3, 22, false}}) {
    SCOPED_TRACE(c.index);
    engine::GameObject& w = scene.Instantiate(HeroTemplates::NewHeroWindow(), glm::vec3(0), 0.0f);
    auto& win = *w.GetComponent<WindowsNewHero>();
    win.IndexNewHero = c.index;
    win.iD = c.set;
    Run(kFrame);
    if (c.inFirstThree) {
      EXPECT_GE(win.iD, 0);
      EXPECT_LT(win.iD, 3);
    } else {
      EXPECT_EQ(win.iD, c.set);
    }
    EXPECT_TRUE(win.Heroes[static_cast<size_t>(win.iD)]->activeSelf());
    // Removed, with a frame to carry it out, so the next case starts without this window.
    scene.Destroy(w);
    Run(kFrame);
  }
}

TEST_F(Arrival, TutorialStepsRaiseTheConfirmButtonAndTheWindow) {
  int opened = 0, closed = 0;
  EventManager::OpenTutorialListener.Subscribe(engine::HandlerKey::Tagged(&opened), [&] { ++opened; });
  EventManager::CloseTutorialListener.Subscribe(engine::HandlerKey::Tagged(&closed), [&] { ++closed; });
  GameVariables::TutorialIndex = 8;
  Button(0).OnClickOpen();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  ASSERT_NE(Window(), nullptr);
  // Checked before any frame runs, so the layer must already be set when OnClickOpen returns.
  EXPECT_EQ(WindowsNewHero::FindConfirmButton(Window()->gameObject())->layer, engine::Layers::Tutorial);
  Run(kFrame);
  GameVariables::TutorialIndex = 9;
  PressOk();
  // Step 9 adds one more open and one more close to the pair from step 8, making two of each.
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 2);
}

}  // namespace
}  // namespace game::testing
