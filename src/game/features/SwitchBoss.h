#pragma once
// Marks the boss switch; it does nothing itself.
// unplaced: a marker for editor content; nothing in this game's scenes looks for it.
#include "platform/scene/Component.h"

namespace game {

class SwitchBoss : public engine::Component {};

}  // namespace game
