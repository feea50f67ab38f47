#pragma once
#include <string>
#include <vector>

namespace engine {

// A named moment of a clip (a swing landing, a box opening), in seconds from its start.
struct AnimationEvent {
  std::string name;
  float time = 0;
};

// One animation of a figure as the game sees it: a name, a length and its events.
struct AnimationClip {
  std::string name;
  float duration = 0;
  std::vector<AnimationEvent> events;
};

}  // namespace engine
