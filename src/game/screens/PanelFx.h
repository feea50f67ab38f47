#pragma once
// The window zoom and the click sounds the spending panels use.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

struct PanelFx {
  // From nothing to full size in 0.25 s, overshooting.
  static void ZoomIn(engine::GameObject& popup);
  // To nothing in 0.25 s; then done (which usually hides the window and restores the scale).
  static void ZoomOut(engine::GameObject& popup, std::function<void()> done);
  // An effect, silent while sound is off.
  static void PlayAudio(engine::Scene& scene, std::string_view name);
};

}  // namespace game
