#pragma once
#include <functional>

namespace engine {
class Scene;
}

namespace frontend::web {

// Called before each fixed step with its length in seconds, and after each drawn frame.
struct WebHooks {
  std::function<void(float dt)> beforeStep;
  std::function<void()> afterFrame;
};

// Plays the scene on the page's canvas in fixed 60 Hz steps on the browser's animation frames
// (a long frame is clamped, a hidden page stands still). Never returns: the page owns the loop
// from here, so the scene and everything it uses must outlive this call (keep them on the heap).
[[noreturn]] void Run(engine::Scene& scene, WebHooks hooks = {});

}  // namespace frontend::web
