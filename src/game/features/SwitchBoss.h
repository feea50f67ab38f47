#pragma once
// Marks the boss switch; it does nothing itself.
#include "platform/scene/Component.h"

namespace game {

class SwitchBoss : public engine::Component {};

}  // namespace game
