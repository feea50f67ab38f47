#pragma once
// "+N Hero Soul" floating up by the enemy for a moment after a soul is paid.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace game {

class SoulMessage : public engine::Component {
 public:
  static constexpr double kLifetime = 1.25;  // seconds from spawn

  engine::SpriteRenderer* IconSoul = nullptr;  // found among the children at Awake when unset
  engine::Label* TxtMessage = nullptr;         // likewise
  std::string SpriteName;
  std::string SoulName;
  int SoulNumber = 0;

  void Awake() override;
  void Start() override;
};

}  // namespace game
