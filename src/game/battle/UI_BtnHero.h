#pragma once
// The waiting unlock button a boss kill leaves on the battlefield; opens the new-hero window.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

#include <optional>

namespace engine {
class SpriteRenderer;
class Label;
}  // namespace engine

namespace game {

class UI_BtnHero : public engine::Component {
 public:
  int HeroID = 0;
  engine::ObjectRef<engine::SpriteRenderer> SpriteIcon;
  engine::ObjectRef<engine::Label> TextHeroName;
  std::optional<engine::Template> UI_New_Hero;

  void Awake() override;
  void Start() override;
  void OnClickOpen();

  // The window this button opened, while it is open.
  engine::GameObject* openWindow() const { return window_.get(); }

 private:
  engine::ObjectRef<> window_;
};

}  // namespace game
