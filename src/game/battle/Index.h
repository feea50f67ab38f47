#pragma once
// Marks one button of a row of like buttons; the row's shared handler reads `index`.
#include "platform/scene/Component.h"

namespace game {

class Index : public engine::Component {
 public:
  int index = 0;
};

}  // namespace game
