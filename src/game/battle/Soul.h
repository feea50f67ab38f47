#pragma once
// A hero soul: thrown out of the kill, rests where it lies, then pays its hero and shows a
// message by the enemy. It never flies to the HUD.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class Soul : public engine::Component {
 public:
  engine::Rigidbody2D* Rigid2D = nullptr;  // the body on this object; found at Awake when unset
  int ID = 0;                              // hero 0..29
  engine::ObjectRef<engine::GameObject> Target;  // the message shows near it (the enemy anchor)
  engine::Template SoulMessage;  // the floating message; the scene's "SoulMessage" when unset
  int Number = 1;

  void Awake() override;
  void Start() override;

  // Tells listeners whether the hero has enough souls, and takes the soul away unpaid.
  void IsSoul();

  bool paid() const { return paid_; }

 private:
  engine::Routine Run();
  bool paid_ = false;
};

}  // namespace game
