#pragma once
// The zoom every pop-up window opens and closes with. A window derives from this, sets
// `Content` (the body that is scaled) and calls Close() from its close buttons; the end of the
// closing runs OnCompleteZoomOut once.
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tween/Tween.h"

namespace game {

class WindowAnimation : public engine::Component {
 public:
  static constexpr float kSeconds = 0.25f;
  static constexpr float kOpenOvershoot = 3.0f;

  engine::ObjectRef<> Content;
  // Played as the window opens and as a close button starts its closing; "" stays silent.
  std::string openSound, closeSound;

  // Opens on every activation.
  void OnEnable() override;
  void OnDisable() override;

  // Starts the closing; false (and nothing happens) when it has already begun.
  bool Close();
  // Between Close() and the end of the closing: buttons of the window do nothing then.
  bool closing() const { return closing_; }
  // Deactivates the window and gives Content its full size back; windows may do more.
  virtual void OnCompleteZoomOut();

 protected:
  // Runs on activation before the zoom starts (texts, positions).
  virtual void OnOpen() {}
  // Runs once the opening zoom has ended (not when the window was closed or hidden first).
  virtual void OnCompleteZoomIn() {}

 private:
  void FinishClose();
  engine::Tween zoom_;
  glm::vec3 openScale_{1.0f};
  bool closing_ = false;
};

}  // namespace game
