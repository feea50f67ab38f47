#pragma once
// The start-up screen: after 3 s it loads the battle; the back key quits.
#include "platform/scene/Component.h"

namespace game {

class Loading : public engine::Component {
 public:
  static constexpr double kSeconds = 3.0;
  static constexpr const char* kNextScene = "GamePlay";

  void Start() override;
  void Update(float dt) override;

 private:
  engine::Routine LoadLater();
};

}  // namespace game
