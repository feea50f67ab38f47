#pragma once
// Keeps the background collections alive for the whole run.
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace game {

class Data_Collection : public engine::Component {
 public:
  std::vector<std::string> BG;
  void Awake() override { gameObject().dontDestroyOnLoad = true; }
};

}  // namespace game
