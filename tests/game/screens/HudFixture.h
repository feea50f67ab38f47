#pragma once
// The real battle scene with its HUD, headless; presses go through the input like taps.
#include "game/battle/BattleFixture.h"
#include "game/features/AudioController.h"
#include "game/features/DialogController.h"
#include "game/screens/UIController.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"

namespace game::testing {

class HudFixture : public BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    UIController::_bSlider = false;
  }

  // The game started again over the same records and store: the old scene goes without
  // notifications, so its listeners are dropped first.
  void Restart() {
    EventManager::ClearAll();
    Build();
  }

  UIController& hud() {
    engine::GameObject* o = scene().FindWithTag(UIController::kTag);
    if (!o) throw std::runtime_error("no HUD");
    return *o->GetComponent<UIController>();
  }
  // A tap on the object's centre, down in one frame and up in the next.
  void Tap(const char* name) { TapAt(PixelOf(Obj(name))); }
  void Tap(engine::GameObject& obj) { TapAt(PixelOf(obj)); }
  engine::GameObject& Child(engine::GameObject& parent, const char* path) {
    engine::GameObject* o = &parent;
    std::string rest = path;
    while (!rest.empty()) {
      const auto slash = rest.find('/');
      const std::string part = rest.substr(0, slash);
      o = o->FindChild(part);
      if (!o) throw std::runtime_error("no child " + part);
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
    }
    return *o;
  }
  bool Shown(const char* name) {
    for (auto* o : scene().AllObjects())
      if (o->name == name && !o->pendingDestroy()) return o->activeInHierarchy();
    throw std::runtime_error(std::string("no object ") + name);
  }
  engine::GameObject& Any(const char* name) {
    for (auto* o : scene().AllObjects())
      if (o->name == name && !o->pendingDestroy()) return *o;
    throw std::runtime_error(std::string("no object ") + name);
  }
  std::string Text(const char* name) { return Any(name).GetComponent<engine::Label>()->text; }
  int Clicks() {
    int n = 0;
    for (const auto& s : audio_.Sounds()) n += s == AudioController::effect_click_btn;
    return n;
  }
};

}  // namespace game::testing
