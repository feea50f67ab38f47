#pragma once
// The greedy player's achievements: when the HUD's badge says one is ready, and now and then
// anyway (the badge does not follow hero levels), it opens the achievements window, collects
// every reward that is ready (pressing again while the counter still beats the next goal) and
// closes it again.
#include "app/SimLookup.h"

namespace engine {
class Scene;
}

namespace app {

class SimAchievements {
 public:
  static constexpr double kEverySeconds = 30;  // game time between glances at the badge
  static constexpr double kAnywaySeconds = 300;  // and between looks at the window regardless

  explicit SimAchievements(engine::Scene& scene) : scene_(scene), lookup_(SimLookup::Of(scene)) {}

  // Call before each Scene::Step.
  void BeforeFrame(float dt);

  long long collected() const { return collected_; }
  double jewelPaid() const { return jewel_; }  // diamonds the collections paid (on arrival)

 private:
  void Look();

  engine::Scene& scene_;
  SimLookup& lookup_;
  double clock_ = 0;
  double sinceLook_ = 0;
  long long collected_ = 0;
  double jewel_ = 0;
};

}  // namespace app
