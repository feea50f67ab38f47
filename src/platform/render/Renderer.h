#pragma once
#include "platform/render/ClipWindow.h"
#include "platform/render/Color.h"
#include "platform/render/Rect.h"
#include "platform/scene/GameObject.h"

namespace engine {

// Something drawn for its object. Larger sortingOrder draws in front; equal orders draw in
// creation order. The colour tints (and its alpha fades) what is drawn.
class Renderer : public Component {
 public:
  Color color{1, 1, 1, 1};
  int sortingOrder = 0;
  bool visible = true;
  // When set, only what lies inside this world rectangle is drawn (a scrolled list's window).
  ClipWindow clip;

  // What it covers around its object's origin, in local units before scale (y up).
  virtual Rect LocalBounds() const = 0;
  // The same in world units: scaled and moved by the transform (rotation ignored).
  Rect WorldBounds() const;
  // Active, enabled and not hidden.
  bool Drawn() const { return isActiveAndEnabled() && visible; }
  void ClipTo(const ClipWindow& window) override { clip = window; }

};

}  // namespace engine
