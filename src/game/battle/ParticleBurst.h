#pragma once
// A one-shot particle effect; its duration says how long the effect object must live.
#include "platform/scene/Component.h"

namespace game {

class ParticleBurst : public engine::Component {
 public:
  explicit ParticleBurst(double seconds = 0.5) : duration(seconds) {}
  double duration;
};

}  // namespace game
