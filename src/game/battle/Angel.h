#pragma once
// The bonus angel: flies its course once, resting a second at every even waypoint. Touched, it
// counts one catch, drops a gift box that opens the bonus window, and escapes straight to the
// course's end in 4 s; untouched, it leaves at the end of its course with nothing given.
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class SkeletonAnimation;
}  // namespace engine

namespace game {

class Angel : public engine::Component {
 public:
  static constexpr const char* kCatchAnimation = "mat";
  static constexpr const char* kOpenAnimation = "mo hop";
  static constexpr float kEscapeSeconds = 4.0f;
  static constexpr double kRestSeconds = 1.0;
  static constexpr double kBoxOpensAfter = 2.0, kBoxGoesAfter = 1.0;

  engine::ObjectRef<> Box;  // where the gift box appears
  std::optional<engine::Template> GiftBox;
  engine::ObjectRef<engine::SkeletonAnimation> anim;
  engine::ObjectRef<engine::Button> touchArea;
  // The course in world positions, its first point where the flight starts; flown in `seconds`
  // of travel (the rests come on top).
  std::vector<glm::vec3> path;
  float seconds = 10.0f;
  glm::vec3 EndPoint{0.0f};

  void Start() override;
  void OnWaypointChange(int waypointIndex);
  void onTouchAngel();
  void OnComplete();

  bool caught() const { return caught_; }

 private:
  engine::Routine PathDelay();
  engine::Routine SpawnBox();
  engine::Tween course_;
  bool caught_ = false;
};

}  // namespace game
