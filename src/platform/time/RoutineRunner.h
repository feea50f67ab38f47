#pragma once
#include "platform/time/Routine.h"

#include <vector>

namespace engine {

class Component;

// Runs the waiting routines of one scene. Iteration rule: a routine started during a pass is
// not resumed by that pass; a routine stopped during a pass (even the running one) is skipped
// and freed once it is suspended. The routines due in a pass resume in the order they started.
class RoutineRunner {
 public:
  ~RoutineRunner();
  // Runs the routine at once until its first wait.
  RoutineId Start(Component* owner, Routine routine, double now, uint64_t frame);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  void Pass(double now, uint64_t frame) {
    if (!wakes_.empty() && !(now + kTimeEpsilon < wakes_.front().at)) ResumeDue(now, frame);  // most frames: nothing due yet
  }
  size_t Count(const Component* owner) const;
  size_t size() const;

 private:
  static constexpr double kTimeEpsilon = 1e-6;
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    double resumeAt;
    uint64_t waitFrame;  // resumes only in a later frame than this
    bool running = false;
    bool dead = false;
  };
  // When a suspended routine wants to resume: a pass takes what is due from the soonest end
  // instead of looking at every routine. One per suspension; one of a routine stopped since is
  // dropped when it comes up.
  struct Wake {
    double at;
    RoutineId id;
  };
  void ResumeDue(double now, uint64_t frame);
  void Resume(size_t index, double now, uint64_t frame);
  void Suspended(const Entry& e);
  // The entry of a routine, or entries_.size(): entries stay in start order, which is id order.
  size_t IndexOf(RoutineId id) const;
  void MarkDead(Entry& e);
  void Kill(Entry& e);
  void Compact();
  std::vector<Entry> entries_;
  std::vector<Wake> wakes_;        // a heap, soonest on top
  std::vector<RoutineId> due_;     // a pass's due routines, kept for its memory
  std::vector<Wake> notYet_;       // the same for what waits for a later frame
  RoutineId nextId_ = 1;
  int depth_ = 0;
  size_t dead_ = 0;  // entries for Compact to drop
};

}  // namespace engine
