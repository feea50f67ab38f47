#pragma once
// The bank's gold label: what the gold exchange pays now, rewritten each time it comes into view.
#include "platform/render/Label.h"
#include "platform/render/Visibility.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

namespace game {

class UIBank : public engine::Component {
 public:
  engine::ObjectRef<engine::Label> txtGoldChange;

  void Awake() override { engine::Visibility::Watch(*this); }
  void OnBecameVisible() override;
};

}  // namespace game
