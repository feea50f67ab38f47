/*
 * Dismisses the quit dialog on the back key or on a press beside it, and quits through the native
 * service on yes. Update looks at the back key first, then casts a press into the scene and asks
 * IsPartOfDialog about the object hit.
 */
#include "game/features/WindowsExit.h"

#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/Scene.h"
#include "platform/services/Native.h"
#include "platform/services/Services.h"

namespace game {

bool WindowsExit::IsPartOfDialog(const engine::GameObject& obj) const {
  // Climbs from the object to the root, so a hit on a nested button still counts as the dialog.
  for (const engine::GameObject* o = &obj; o; o = o->parent())
    if (o == &gameObject()) return true;
  return false;
}

void WindowsExit::OnEnable() {
  WindowAnimation::OnEnable();
  openedFrame_ = scene().frameCount();
}

void WindowsExit::Update(float) {
  engine::Scene& s = scene();
  engine::Input& input = engine::Input::Of(s);
  if (input.GetBackKeyDown() && s.frameCount() != openedFrame_ && !closing()) {
    OnClickNo();
    return;
  }
  auto press = input.PrimaryPress();
  if (!press) return;
  // Cast through the camera that draws the dialog: through the battlefield camera a press on
  // the dialog itself would count as a press beside it.
  engine::Camera* camera = nullptr;
  // The main camera is tried first, and the first one whose mask includes the dialog's layer wins.
  for (engine::Camera* c : {engine::Cameras::Main(s), engine::Cameras::Interface(s)})
    if (c && (c->cullingMask & engine::Layers::Mask(gameObject().layer))) {
      camera = c;
      break;
    }
  engine::Collider2D* hit = camera ? engine::Physics2D::Raycast(s, *camera, press->position) : nullptr;
  // A press that hits no collider counts as beside the dialog too.
  if (!hit || !IsPartOfDialog(hit->gameObject())) gameObject().SetActive(false);
}

void WindowsExit::OnClickYes() {
  engine::Scene& s = scene();
  if (s.hasServices() && s.services().native) s.services().native->Quit();
}

}  // namespace game
