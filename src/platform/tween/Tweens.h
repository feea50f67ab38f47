#pragma once
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {

class GameObject;

// Tween factories. Durations are seconds of game time; a tween starts moving in the next tween
// pass, reads its start values then (after its delay), and dies with `owner`.
// The default ease is OutQuad; pass Ease::Linear for constant speed.
// Frame order and what happens when two tweens drive one property: see TweenSystem.
class Tweens {
 public:
  static Tween Move(GameObject& obj, glm::vec3 worldTarget, float duration);
  static Tween LocalMove(GameObject& obj, glm::vec3 localTarget, float duration);
  static Tween LocalMoveX(GameObject& obj, float x, float duration);
  static Tween LocalMoveY(GameObject& obj, float y, float duration);
  static Tween LocalMoveZ(GameObject& obj, float z, float duration);
  // Along the object's position followed by `waypoints` (world positions); resolution is the
  // number of samples per segment used to keep the speed even. See PathMode for facing.
  static Tween Path(GameObject& obj, std::vector<glm::vec3> waypoints, float duration,
                    PathType type = PathType::CatmullRom, PathMode mode = PathMode::TopDown2D,
                    int resolution = 10);
  static Tween Scale(GameObject& obj, glm::vec3 localScale, float duration);
  // Local Euler angles in degrees, each turned the plain way from start to target.
  static Tween Rotate(GameObject& obj, glm::vec3 euler, float duration);
  // Alpha of the colour of the object's own Renderer (sprites and labels); nothing without one.
  static Tween Fade(GameObject& obj, float alpha, float duration);
  static Tween Value(GameObject& owner, float from, float to, float duration, std::function<void(float)> onUpdate);
  static Tween Sequence(GameObject& owner);

  static void Kill(GameObject& obj, bool complete = false);
  static size_t Count(GameObject& obj);
};

}  // namespace engine
