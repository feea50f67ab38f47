/*
 * Resets the static game records and the event manager around a test, builds a scene with one
 * interface camera, and gives tests ways to press objects and read what they show. Tap turns an
 * object's world position into a pixel through that camera, injects a touch there and steps the
 * scene. Child walks a path of names, and the text, sprite and visibility readers look at the
 * object it reaches. SetUp must have run before Tap, which uses the camera it stores.
 */
#pragma once
// A headless scene with the interface camera and fresh records, for the spending screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/EventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

class SpendingFixture : public ::testing::Test {
 protected:
  using GV = game::GameVariables;
  using HP = game::HeroProperties;
  using PP = game::PlayerProperties;

  void SetUp() override {
    GV::ResetToDefaults();
    HP::ResetToDefaults();
    PP::ResetToDefaults();
    // Set after the reset, so a test starts from 0 whatever the default is.
    GV::TutorialIndex = 0;
    game::EventManager::ClearAll();
    engine::GameObject& cam = scene.CreateObject("UI Camera");
    cam.tag = engine::Cameras::kInterfaceTag;
    cam.transform().SetLocalPosition({0, 0, -10});
    auto& c = cam.AddComponent<engine::Camera>();
    // Half the view height: the view is 12.8 units tall, so 1280 pixels give 100 pixels per unit.
    c.orthographicSize = 6.4f;
    // Drawing and presses are both limited to the UI layer, so an object that Tap should reach
    // must be on it.
    c.cullingMask = c.eventMask = engine::Layers::Mask(engine::Layers::UI);
    camera = &c;
  }
  // The scene is a member and is destroyed only after this, so its objects still exist while the
  // records are reset.
  void TearDown() override {
    game::EventManager::ClearAll();
    GV::ResetToDefaults();
    HP::ResetToDefaults();
    PP::ResetToDefaults();
  }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) scene.Step(1.0f / 60.0f);
  }

  // A finger put down and lifted on an object's centre, as a player would press it.
  void Tap(engine::GameObject& target) {
    const glm::vec2 px = camera->WorldToScreenPoint(target.transform().position());
    auto& input = engine::Input::Of(scene);
    // The press and the release each get a frame, so one Tap advances the scene by two.
    input.InjectTouch(0, engine::TouchPhase::Began, px);
    Frame();
    input.InjectTouch(0, engine::TouchPhase::Ended, px);
    Frame();
  }

  // A direct child by a path of names: "BtnUpgrade/GoldPrice/TxtHeroGoldPrice".
  static engine::GameObject* Child(engine::GameObject& root, const std::string& path) {
    engine::GameObject* at = &root;
    std::size_t start = 0;
    // For "A/B" the first pass looks up "A" and moves start to 2, the second finds no slash, looks
    // up "B" and stops. A name that is not found makes at null, which ends the walk and is
    // returned.
    while (at && start <= path.size()) {
      const std::size_t slash = path.find('/', start);
      at = at->FindChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return at;
  }
  static std::string TextOf(engine::GameObject& root, const std::string& path) {
    auto* obj = Child(root, path);
    auto* label = obj ? obj->GetComponent<engine::Label>() : nullptr;
    // The marker keeps a missing object or label apart from a label whose text is empty.
    return label ? label->text : "<missing>";
  }
  static std::string SpriteOf(engine::GameObject& root, const std::string& path) {
    // An empty path means the root itself here; Child would look for a child with an empty name.
    auto* obj = path.empty() ? &root : Child(root, path);
    auto* sprite = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite ? sprite->sprite : "<missing>";
  }
  static bool Shown(engine::GameObject& root, const std::string& path) {
    auto* obj = Child(root, path);
    // Reads the object's own flag only: a child of an inactive parent can still count as shown.
    return obj && obj->activeSelf();
  }

  engine::Scene scene;
  engine::Camera* camera = nullptr;
};

// Counts the firings of an event for the length of a test.
struct FireCount {
  int count = 0;
  std::vector<int> ids;
};
