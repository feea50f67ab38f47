#include "game/features/WindowsUIConvert.h"

#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/screens/PanelFx.h"
#include "game/screens/WindowsHeroSkill.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"

namespace game {

using namespace widgets;
using HP = HeroProperties;

void WindowsUIConvert::Open() {
  if (HP::IsHero(IDItem)) {
    SetText(UI_Txt_Name, HP::Name[static_cast<std::size_t>(IDItem)]);
    SetSprite(UI_Icon, HP::HeroName[static_cast<std::size_t>(IDItem)]);
  }
  SetText(UI_Txt_Mess, strMess);
  if (auto* content = Content.get()) PanelFx::ZoomIn(*content);
}

void WindowsUIConvert::OnClickOK() {
  const double price = PriceItem;
  // A hero outside the roster or a negative offer is not sold: nothing to charge for.
  const bool valid = HP::IsHero(IDItem) && NumberItem >= 0 && price >= 0;
  if (valid && GameVariables::Jewel >= price) {
    GameVariables::Jewel -= price;
    HP::HeroSoul[static_cast<std::size_t>(IDItem)] += NumberItem;
    if (auto* window = target.get())
      if (auto* skill = window->GetComponent<WindowsHeroSkill>()) skill->UpgradeSkill();
  } else if (valid) {
    if (auto* dialog = UI_Dialog.get()) dialog->SetActive(true);
  }
  OnClickClose();
}

void WindowsUIConvert::OnClickClose() {
  engine::ObjectRef<WindowsUIConvert> self(this);
  if (auto* content = Content.get()) {
    PanelFx::ZoomOut(*content, [self] {
      if (auto* w = self.get()) w->OnCompleteZoomOut();
    });
  } else {
    OnCompleteZoomOut();
  }
}

void WindowsUIConvert::OnCompleteZoomOut() {
  gameObject().SetActive(false);
  if (auto* content = Content.get()) content->transform().localScale = glm::vec3(1.0f);
}

}  // namespace game
