#pragma once
// One entry of the boss panel: a special fight against a chosen boss for one hero's souls.
#include <array>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

namespace game {

class GameController;

class UIBoss : public engine::Component {
 public:
  int _Stage = 1;  // stage whose strength the boss has
  engine::ObjectRef<GameController> _GameController;
  std::optional<engine::Template> SceneSpcBg;  // intro banner
  int EnemyID = 0;                             // index into the controller's Enemys
  std::array<int, 5> bossMultiplier{2, 4, 6, 7, 10};

  // `item` is the pressed button; its Index names the hero the fight pays out.
  void OnClickFight(engine::GameObject& item);
  double Calc_EnemyHealth() const;
};

}  // namespace game
