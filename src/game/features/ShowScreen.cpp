/*
 * Steps through the child objects, showing one per press.
 */
#include "game/features/ShowScreen.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace game {

void ShowScreen::Start() { total = static_cast<int>(gameObject().children().size()); }

void ShowScreen::Update(float) {
  if (!engine::Input::Of(scene()).PrimaryPress()) return;
  auto kids = gameObject().children();
  for (size_t i = 0; i < kids.size(); ++i) kids[i]->SetActive(static_cast<int>(i) == index);
  // With 3 children index runs 0, 1, 2, 3, then 0; at 3 none matches, so that press hides all.
  index = index < total ? index + 1 : 0;
}

}  // namespace game
