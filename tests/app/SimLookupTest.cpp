#include <gtest/gtest.h>

#include <memory>

#include "app/SimLookup.h"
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
