#pragma once
#include "platform/anim/AnimationClip.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace engine {

// The clips of one kind of figure, shared by every object of that kind
// (std::shared_ptr<const ClipSet>). Events are kept in time order.
class ClipSet {
 public:
  ClipSet() = default;
  ClipSet(std::initializer_list<AnimationClip> clips);

  // A clip of a name already there replaces it.
  void Add(AnimationClip clip);
  const AnimationClip* Find(std::string_view name) const;
  const std::vector<AnimationClip>& clips() const { return clips_; }

 private:
  std::vector<AnimationClip> clips_;
};

}  // namespace engine
