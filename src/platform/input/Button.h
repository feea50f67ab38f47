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
  // Clicked when the press is lifted over it rather than when it lands, and not at all when
  // the pointer travelled more than Input::kDragThresholdPx on the way: for buttons in a list
  // that is dragged. Click() from code is not affected.
  bool clickOnRelease = false;

  // Enabled, interactable, its object active and not being destroyed.
  bool accepts() const;
  // Presses it as a touch would; ignored when it does not accept. True when it was pressed.
  bool Click();
  void ClipTo(const ClipWindow&) override { clickOnRelease = true; }
};

}  // namespace engine
