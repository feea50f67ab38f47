#include <gtest/gtest.h>

#include <memory>

#include "app/SimLookup.h"
#include "app/SimTagged.h"
#include "platform/scene/Scene.h"

namespace {

struct Window : engine::Component {};
struct Prize : engine::Component {};
struct BigPrize : Prize {};

// A bot keeps its lookup across looks while the world changes between them; every answer must
// still be the scene's own.
TEST(SimLookup, AnswersAsTheSceneDoesWhateverChangedBetweenLooks) {
  engine::Scene scene;
  engine::GameObject& hidden = scene.CreateObject("BtnOK");
  hidden.SetActive(false);
  app::SimLookup look(scene);
  auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(look.Find("BtnOK"), scene.Find("BtnOK"));
    EXPECT_EQ(look.FindOfType<Window>(), scene.FindObjectOfType<Window>());
    EXPECT_EQ(look.FindOfType<Prize>(), scene.FindObjectOfType<Prize>());
  };
  same("made before the lookup, inactive");
  EXPECT_EQ(look.FindAny("BtnOK"), &hidden);

  engine::GameObject& window = scene.CreateObject("Window");
  window.AddComponent<Window>();
  engine::GameObject& ok = scene.CreateObject("BtnOK", &window);
  scene.CreateObject("Prize").AddComponent<BigPrize>();  // a subclass counts
  same("made between looks");
  EXPECT_EQ(look.Find("BtnOK"), &ok);

  hidden.SetActive(true);
  same("the older one shown again comes first");
  window.SetActive(false);
  hidden.SetActive(false);
  same("both hidden");
  window.SetActive(true);
  scene.Destroy(window);
  same("destroyed, before the end of the frame");
  scene.Step(0.1f);
  engine::GameObject& reused = scene.CreateObject("BtnOK");  // may take the freed slot
  reused.AddComponent<Window>();
  same("freed, and a new one made");
  EXPECT_EQ(look.With<Window>().size(), 1u);
  EXPECT_EQ(look.Named("BtnOK").size(), 2u);
  const size_t either = look.With<Window, Prize>().size();
  EXPECT_EQ(either, 2u) << "either class";
}

}  // namespace

namespace {

// The bots of one scene share its lookup; a new scene, even one made where the last one stood,
// starts with its own.
TEST(SimLookup, TheBotsOfASceneShareOneThatEndsWithIt) {
  auto first = std::make_unique<engine::Scene>();
  first->CreateObject("Old");
  app::SimLookup& shared = app::SimLookup::Of(*first);
  EXPECT_EQ(&app::SimLookup::Of(*first), &shared);
  EXPECT_NE(shared.Find("Old"), nullptr);
  first->Step(0.1f);
  first.reset();
  engine::Scene second;
  second.CreateObject("New");
  EXPECT_EQ(app::SimLookup::Of(second).Find("Old"), nullptr);
  EXPECT_NE(app::SimLookup::Of(second).Find("New"), nullptr);
}

}  // namespace

namespace {

struct Foe : engine::Component {};

// A bot asks for the enemy every frame; the answer kept between frames must be the scene's for
// every change the game makes: newer ones spawned beside it, it dies, it is switched off, a new
// one waits switched off, it loses its tag.
TEST(SimTagged, AnswersAsTheSceneDoesAsEnemiesComeAndGo) {
  engine::Scene scene;
  app::SimTagged<Foe> foe(scene, "Enemy");
  auto spawn = [&](bool active) -> engine::GameObject& {
    engine::GameObject& o = scene.CreateObject("Enemy");
    o.tag = "Enemy";
    o.AddComponent<Foe>();
    o.SetActive(active);
    return o;
  };
  auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    engine::GameObject* first = scene.FindWithTag("Enemy");
    EXPECT_EQ(foe.get(), first ? first->GetComponent<Foe>() : nullptr);
  };
  same("none yet");
  engine::GameObject& a = spawn(true);
  same("one stands");
  engine::GameObject& b = spawn(true);
  same("a newer one beside it");
  scene.Destroy(a);
  same("the first dies, before the end of the frame");
  scene.Step(0.1f);
  same("freed");
  engine::GameObject& c = spawn(false);
  b.SetActive(false);
  same("the last one switched off, a new one waits switched off");
  c.SetActive(true);
  same("the new one comes on");
  c.tag = "Untagged";
  same("it loses its tag");
  c.tag = "Enemy";
  same("it takes it again");
  scene.CreateObject("Plain").tag = "Enemy";
  scene.Destroy(c);
  same("the one of the tag left holds no Foe");
}

}  // namespace
