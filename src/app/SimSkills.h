#pragma once
// The simulator's use of the six active skills: each one is pressed on its HUD button as soon
// as it is unlocked and ready, never paying to end a cooldown early.
#include <array>

#include "app/SimLookup.h"

namespace engine {
class Scene;
}

namespace app {

class SimSkills {
 public:
  explicit SimSkills(engine::Scene& scene) : scene_(scene), lookup_(SimLookup::Of(scene)) {}

  // Presses what is ready; call before each Scene::Step. Returns the presses of this frame.
  int BeforeFrame();

  long long presses() const { return total_; }
  const std::array<long long, 6>& pressesBySkill() const { return bySkill_; }

 private:
  engine::Scene& scene_;
  SimLookup& lookup_;
  std::array<long long, 6> bySkill_{};
  long long total_ = 0;
};

}  // namespace app
