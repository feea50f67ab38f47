#pragma once
// A pulse of an object's size that always grows from where the layout placed it: a pulse
// started while the last one still runs ends that one and starts again from the placed scale,
// so quick kills never leave the label enlarged.
#include <glm/glm.hpp>
#include <optional>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace game {

class ScalePulse {
 public:
  // Scales obj to `to` in `seconds` and back, `loops` legs in all (yoyo).
  void Start(engine::GameObject& obj, glm::vec3 to, float seconds, int loops, engine::Ease ease);

 private:
  engine::Tween tween_;
  std::optional<glm::vec3> placed_;  // taken before the first pulse
};

}  // namespace game
