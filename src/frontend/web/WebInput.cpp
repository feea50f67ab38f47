/*
 * Registers browser listeners for the canvas, window and page, and passes their events through
 * WebInput to the engine. The free callbacks only unpack an event and call the matching method on
 * the object given as user data. Those methods convert CSS pixels to design pixels with the view
 * set each frame, and drop input while paused. An ad card that is showing gets presses first and
 * blocks moves, scrolling and the back key.
 */
#include "frontend/web/WebInput.h"

#include "frontend/art/AdCard.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

#include <emscripten/html5.h>

namespace frontend::web {

namespace {

constexpr const char* kCanvas = "#game";

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto* in = static_cast<WebInput*>(self);
  const int phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? 0
                    : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? 1
                    : type == EMSCRIPTEN_EVENT_TOUCHEND  ? 2
                                                         : 3;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The event also lists fingers that did not change; without this test they would be reported
    // again in the wrong phase.
    if (t.isChanged) in->Touch(t.identifier, phase, {static_cast<float>(t.targetX), static_cast<float>(t.targetY)});
  }
  return EM_TRUE;  // no scrolling, zooming or copies as mouse events
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto* in = static_cast<WebInput*>(self);
  const glm::vec2 p{static_cast<float>(e->targetX), static_cast<float>(e->targetY)};
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) in->MouseMove(p);
  else in->Mouse(e->button, type == EMSCRIPTEN_EVENT_MOUSEDOWN, p);
  return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
  // Notches of a wheel: the page counts pixels (about 100 a notch), lines (3) or pages.
  const double per = e->deltaMode == DOM_DELTA_PIXEL ? 100.0 : e->deltaMode == DOM_DELTA_LINE ? 3.0 : 1.0;
  // A pixel delta of 200 gives 2 notches, and a line delta of 3 gives 1.
  static_cast<WebInput*>(self)->Wheel(static_cast<float>(e->deltaY / per),
                                       {static_cast<float>(e->mouse.targetX), static_cast<float>(e->mouse.targetY)});
  return EM_TRUE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void* self) {
  // Holding the key down counts as one press.
  if (e->repeat) return EM_FALSE;
  const std::string_view key = e->key;
  if (key == "Escape" || key == "GoBack" || key == "BrowserBack") {
    static_cast<WebInput*>(self)->BackKey();
    return EM_TRUE;
  }
  return EM_FALSE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  static_cast<WebInput*>(self)->Pause(e->hidden != 0);
  return EM_FALSE;
}

const char* OnLeave(int, const void*, void* self) {
  static_cast<WebInput*>(self)->Pause(true);
  return nullptr;  // no "leave this page?" question
}

}  // namespace

// The listeners keep this pointer, so the object must stay at one address while they are
// registered.
WebInput::WebInput(engine::Scene& scene) : scene_(scene) {
  emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, OnTouch);
  emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, OnMouse);
  emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, OnWheel);
  // Keys are heard on the window, so the canvas does not need the focus.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, OnKey);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, OnVisibility);
  emscripten_set_beforeunload_callback(this, OnLeave);
}

// Removes every listener set through this Emscripten API, not just the ones registered here.
WebInput::~WebInput() { emscripten_html5_remove_all_event_listeners(); }

// The viewport is fitted in device pixels, so at a ratio of 2 the CSS point (100, 50) is looked up
// as (200, 100). The design point is written even when the result is false.
bool WebInput::ToDesign(glm::vec2 cssPx, glm::vec2* design) const {
  *design = viewport_.ToDesign(cssPx * pixelRatio_);
  return viewport_.Contains(*design);
}

void WebInput::Touch(int identifier, int phase, glm::vec2 cssPx) {
  if (paused_) return;
  engine::Input& input = engine::Input::Of(scene_);
  glm::vec2 p;
  const bool inside = ToDesign(cssPx, &p);
  if (phase == 0) {
    // Returning before a slot is taken means this finger's later moves and lift are ignored too.
    if (AdCard(scene_).Press(p)) return;  // an ad's card takes the presses while it shows
    if (inside) input.InjectTouch(fingers_.Slot(identifier, true), engine::TouchPhase::Began, p);
    return;
  }
  const int slot = fingers_.Slot(identifier, false);
  if (slot < 0) return;  // it began in the bars
  if (phase == 1) {
    if (AdCard(scene_).showing()) return;
    input.InjectTouch(slot, engine::TouchPhase::Moved, p);
    return;
  }
  // Sent even outside the design area or under an ad card, so a press that began earlier gets its
  // end. The slot is given up only afterwards, since the event still needs it.
  input.InjectTouch(slot, phase == 2 ? engine::TouchPhase::Ended : engine::TouchPhase::Canceled, p);
  fingers_.Lift(slot);
}

void WebInput::Mouse(int button, bool down, glm::vec2 cssPx) {
  if (paused_ || button < 0 || button >= 3) return;
  // The page numbers buttons left, middle, right; the engine's 0 is the primary one as well.
  const int b = button == 1 ? 2 : button == 2 ? 1 : 0;
  glm::vec2 p;
  const bool inside = ToDesign(cssPx, &p);
  if (down && AdCard(scene_).Press(p)) return;
  if (down && !inside) return;
  // A release goes through only if its press did, wherever the pointer is by then.
  if (!down && !mouseDownInside_[b]) return;
  mouseDownInside_[b] = down;
  engine::Input::Of(scene_).InjectMouse(b, down, p);
}

void WebInput::MouseMove(glm::vec2 cssPx) {
  if (paused_ || AdCard(scene_).showing()) return;
  glm::vec2 p;
  // The inside result is ignored, so a drag keeps moving over the bars.
  ToDesign(cssPx, &p);
  engine::Input::Of(scene_).InjectMouseMove(p);
}

void WebInput::Wheel(float notchesDown, glm::vec2 cssPx) {
  if (paused_ || AdCard(scene_).showing()) return;
  // The pointer is placed first, so the scroll comes with the position where the wheel turned.
  MouseMove(cssPx);
  engine::Input::Of(scene_).InjectScroll(-notchesDown);  // the engine counts towards the top
}

void WebInput::BackKey() {
  if (!paused_ && !AdCard(scene_).showing()) engine::Input::Of(scene_).InjectBackKey();
}

void WebInput::Pause(bool on) {
  // Hiding and leaving the page can both ask for a pause; the scene hears only real changes.
  if (paused_ == on) return;
  paused_ = on;
  scene_.ApplicationPause(on);
}

}  // namespace frontend::web
