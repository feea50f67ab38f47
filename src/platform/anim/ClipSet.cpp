/*
 * Keeps clips in a flat list, one per name, with lengths never below zero and events ready to be
 * walked in time order.
 */
#include "platform/anim/ClipSet.h"

#include <algorithm>

namespace engine {

ClipSet::ClipSet(std::initializer_list<AnimationClip> clips) {
  for (const AnimationClip& c : clips) Add(c);
}

void ClipSet::Add(AnimationClip clip) {
  if (clip.duration < 0) clip.duration = 0;
  // Stable, so events at the same time fire in the order given.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (AnimationClip& c : clips_)
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
  // The pointer leads into the vector; a later Add may invalidate it.
  for (const AnimationClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace engine
