#pragma once
// What every pick-up does alike: the throw at spawn and its random numbers.
namespace engine {
class Random;
class Rigidbody2D;
class Scene;
}  // namespace engine

namespace game {

class PickupEffects {
 public:
  PickupEffects() = delete;

  // Strength of the throw in a random direction, spread over one physics step like a push.
  static constexpr float kThrowForce = 500.0f;

  static engine::Random& Random(engine::Scene& scene);
  static void ThrowOut(engine::Scene& scene, engine::Rigidbody2D* body);
};

}  // namespace game
