#pragma once
// What every pick-up does alike: the throw at spawn, its sound, its random numbers.
#include <string_view>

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
  // A sound effect, silent while the player turned sound off.
  static void PlayEffect(engine::Scene& scene, std::string_view name);
  static void ThrowOut(engine::Scene& scene, engine::Rigidbody2D* body);
};

}  // namespace game
