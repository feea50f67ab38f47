#pragma once
#include "platform/time/Routine.h"

#include <limits>
#include <vector>

namespace engine {

class Component;

// Runs the waiting routines of one scene. Iteration rule: a routine started during a pass is
// not resumed by that pass; a routine stopped during a pass (even the running one) is skipped
// and freed once it is suspended.
class RoutineRunner {
 public:
  ~RoutineRunner();
  // Runs the routine at once until its first wait.
  RoutineId Start(Component* owner, Routine routine, double now, uint64_t frame);
  void Stop(RoutineId id);
  void StopAll(const Component* owner);
  void Pass(double now, uint64_t frame);
  size_t Count(const Component* owner) const;
  size_t size() const;

 private:
  struct Entry {
    RoutineId id;
    Component* owner;
    Routine::Handle handle;
    double resumeAt;
    uint64_t waitFrame;  // resumes only in a later frame than this
    bool running = false;
    bool dead = false;
  };
  void Resume(size_t index, double now, uint64_t frame);
  void MarkDead(Entry& e);
  void Kill(Entry& e);
  void Compact();
  std::vector<Entry> entries_;
  RoutineId nextId_ = 1;
  int depth_ = 0;
  // No routine resumes before this (it may be earlier than the soonest left after a stop):
  // a pass returns at once while it lies ahead.
  double soonest_ = std::numeric_limits<double>::infinity();
  bool anyDead_ = false;  // something for Compact to drop
};

}  // namespace engine
