#include "platform/input/Button.h"

#include "platform/scene/GameObject.h"

namespace engine {

bool Button::accepts() const { return interactable && isActiveAndEnabled() && !gameObject().pendingDestroy(); }

bool Button::Click() {
  if (!accepts()) return false;
  // A copy: the handler may replace onClick while it runs.
  if (auto handler = onClick) handler();
  return true;
}

}  // namespace engine
