#pragma once
#include "platform/scene/Component.h"

#include <functional>

namespace engine {

// A control pressed by a touch or click that starts on a collider of its object, hit-tested
// through the interface camera (see Input), or from code with Click().
class Button : public Component {
 public:
  std::function<void()> onClick;
  bool interactable = true;

  // Enabled, interactable, its object active and not being destroyed.
  bool accepts() const;
  // Presses it as a touch would; ignored when it does not accept. True when it was pressed.
  bool Click();
};

}  // namespace engine
