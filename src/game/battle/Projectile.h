#pragma once
// A hero's normal shot: arcs from the launch point to the enemy anchor and hits on contact.
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

#include <glm/glm.hpp>

#include <memory>

namespace game {

class Projectile : public engine::Component {
 public:
  // Shots of these heroes stay a moment after their hit so their effect can play out.
  static constexpr double kLingerAfterHit = 0.75;
  static bool LingersAfterHit(int hero) { return hero == 7 || hero == 8 || hero == 9 || hero == 15; }

  int TypeOfProjectile = 0;
  engine::ObjectRef<> Attack;  // the shooter's launch point
  engine::ObjectRef<> target;  // the enemy anchor
  std::shared_ptr<const engine::Template> Effect_Destroy;  // shared by the shots of one kind
  glm::vec3 center{0.0f};

  void Start() override;
  void OnTriggerEnter2D(engine::GameObject& other) override;
  void OnComplete();

  // Flight time for a launch this far (x and y) from the target.
  static float FlightDuration(glm::vec3 from, glm::vec3 to);

 private:
  bool hit_ = false;
};

}  // namespace game
