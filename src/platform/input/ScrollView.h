#pragma once
#include "platform/render/ClipWindow.h"
#include "platform/render/Rect.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/glm.hpp>

#include <memory>
#include <optional>

namespace engine {

// A list dragged up and down through a window. The content (usually a child object) moves along
// this object's local y; whatever of it lies outside the viewport is clipped: drawn only inside,
// pressed only inside. Everything in the content reads one shared window (ClipWindow), which
// follows the list when it moves; only what joins the content, or gets a component, since the
// last pass is clipped (see Transform::treeVersion), and a new content is clipped whole with a
// window of its own. Something taken out of the content still reads the window. Its buttons
// click on release (see Button), so that a drag that starts on one does not press it.
// A drag starts with a press inside the viewport whose front-most collider belongs to this
// object, its content or dragArea; it becomes a drag once it travels Input::kDragThresholdPx,
// and it follows the pointer until it lifts. The list is clamped: at the top the content sits at
// topY (its first row at the window's top), at the bottom its last row sits at the window's
// bottom; a list shorter than its window does not move. The mouse wheel over the viewport
// scrolls it too, kWheelStep units a notch.
class ScrollView : public Component {
 public:
  static constexpr float kWheelStep = 0.6f;  // local units per wheel notch

  ObjectRef<GameObject> content;
  ObjectRef<GameObject> dragArea;  // optional: the list's background, which takes the press
  Rect viewport;                   // the window, in this object's local units
  float topY = 0;                  // the content's local y when scrolled to the top
  float contentHeight = 0;         // local units from the content's top edge to its bottom edge
  bool draggable = true;           // false: presses do not drag it (code may still scroll it)

  // How far the content is moved up from the top, 0 .. maxScroll().
  float scroll() const { return scroll_; }
  float maxScroll() const;
  void SetScroll(float units);
  // Scrolls just enough for a band of the content (content-local y of its bottom and top) to
  // lie in the window; its top is shown when it does not fit.
  void ScrollToShow(float bottomY, float topOfItem);
  bool dragging() const { return dragging_; }
  // The viewport in world units, as the clip of the content sees it.
  Rect WorldViewport() const;

  void Update(float dt) override;
  void OnDisable() override;

 private:
  void Track();
  void Apply();
  void ClipTree(GameObject& obj);
  void ClipJoined(GameObject& obj, uint64_t since);

  struct Pointer {
    int id;
    glm::vec2 start;
    float startScroll;
  };
  std::optional<Pointer> pointer_;
  // The window the content reads, what it was worked out from, and when (Transform::treeClock)
  // the content was last clipped.
  std::shared_ptr<Rect> window_;
  ClipWindow clip_;
  uint64_t windowStamp_ = 0;
  Rect windowViewport_{};
  ObjectId clippedContent_{};
  uint64_t clippedAt_ = 0;
  float scroll_ = 0;
  bool dragging_ = false;
};

}  // namespace engine
