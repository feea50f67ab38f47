#pragma once
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOwners.h"
#include "platform/tween/TweenPath.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Runs every tween of a scene, once per frame in FramePhase::Tweens. Use it through Tweens.
//
// Storage: one flat pool in fixed blocks, so records never move while callbacks add tweens;
// the pass walks them in the order they were made (a list beside the pool), not by slot, so a
// reused slot never runs before an older tween.
// Rules of a pass:
//  - a tween made during the pass first moves in the next one; one killed during it is skipped;
//  - a tween belongs to its owner object and dies with it, silently (no completion);
//  - tweens keep running while their owner is inactive (stop them yourself on disable);
//  - callbacks (completion, waypoint, update, sequence callbacks) may make or kill tweens and
//    destroy objects; records are freed only when no pass or completion is running.
// Two tweens on one property of one object: both write it every frame, in the order they were
// made, so the newer one wins while both run; the older one takes over again if it runs longer.
class TweenSystem : public SceneSystem {
 public:
  enum class Kind : uint8_t { Move, LocalMove, LocalAxis, Scale, Rotate, Fade, Value, Path, Sequence };

  // The timeline is laid out when the sequence starts, from its children's settings then.
  struct SequenceItem {
    enum class What : uint8_t { Append, Join, Interval, Callback } what = What::Append;
    uint32_t index = 0;  // the child tween
    uint32_t generation = 0;
    float interval = 0;
    std::function<void()> callback;
    double start = 0;   // laid out at start
    bool done = false;  // the step finished in the loop being played
  };
  struct SequenceData {
    std::vector<SequenceItem> items;
    int loop = 0;           // loop being played
    double lastLocal = -1;  // callbacks up to this time of the loop have run (-1: none yet)
  };

  // Flags of a tween (Data::flags).
  static constexpr uint16_t kAlive = 1 << 0;   // in use
  static constexpr uint16_t kKilled = 1 << 1;  // ended; freed when no pass is running
  static constexpr uint16_t kPaused = 1 << 2;
  static constexpr uint16_t kInSequence = 1 << 3;
  static constexpr uint16_t kStarted = 1 << 4;
  static constexpr uint16_t kCompleting = 1 << 6;      // inside Kill(complete): its own callbacks may call it again
  static constexpr uint16_t kDelayed = 1 << 7;         // has a delay (Cold::delay)
  static constexpr uint16_t kWaiting = 1 << 8;         // its delay is not over yet

  // What the pass reads of every tween every frame, in one cache line; the rest is in Cold.
  struct alignas(64) Data {
    double elapsed = 0;
    ObjectId owner;
    union {
      glm::vec3 from{0.0f};
      // A path tween has no ends: its course (owned by Cold::path) takes their place, so the
      // pass reads it from this line. In two halves, so the union stays as small as from.
      uint32_t courseBits[2];
    };
    glm::vec3 to{0.0f};
    float duration = 0;
    int loops = 1;
    uint32_t generation = 1;
    uint32_t index = 0;
    Kind kind = Kind::Value;
    uint8_t axis = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    uint16_t flags = 0;  // k* above

    bool has(uint16_t flag) const { return flags & flag; }
    void set(uint16_t flag, bool on) { flags = on ? flags | flag : flags & ~flag; }
    bool live() const { return (flags & (kAlive | kKilled)) == kAlive; }
    // What the pass advances: live, playing, and not driven by a sequence.
    bool runs() const { return (flags & (kAlive | kKilled | kPaused | kInSequence)) == kAlive; }
    bool finite() const { return loops >= 0; }
    TweenPath* course() const {
      TweenPath* p;
      std::memcpy(&p, courseBits, sizeof p);
      return p;
    }
    void SetCourse(TweenPath* p) { std::memcpy(courseBits, &p, sizeof p); }
    double total() const { return double(duration) * (loops < 0 ? 1 : loops); }
  };
  static_assert(sizeof(Data) == 64);
  // What the pass reads only for some kinds of tween or on some frames, one line too.
  // Free resets each field by hand (keeping the callbacks until the slot is clean).
  struct alignas(64) Cold {
    std::function<void(float)> onUpdate;  // first: value tweens call it every frame
    float delay = 0;
    float waited = 0;
    float overshoot = kDefaultOvershoot;  // read by the back curves only
    std::unique_ptr<TweenPath> path;
    std::unique_ptr<SequenceData> sequence;
  };
  static_assert(sizeof(Cold) == 64);
  // Called once or at waypoints: apart, so the pass's walk over Cold stays dense.
  struct Calls {
    std::function<void()> onComplete;
    std::function<void(int)> onWaypoint;
  };

  TweenSystem();
  ~TweenSystem() override;

  void Step(Scene& scene, float dt) override;
  void OnObjectDestroyed(GameObject& obj) override;

  // For Tweens and Tween.
  Data& Create(GameObject& owner, Kind kind, float duration);
  Tween Handle(const Data& d) const { return Tween(self_, d.index, d.generation); }
  Data* Get(uint32_t index, uint32_t generation);
  Data& At(uint32_t index) { return blocks_[index >> kBlockBits][index & (kBlockSize - 1)]; }
  Cold& ColdOf(const Data& d) { return coldBlocks_[d.index >> kBlockBits][d.index & (kBlockSize - 1)]; }
  Calls& CallsOf(const Data& d) { return callBlocks_[d.index >> kBlockBits][d.index & (kBlockSize - 1)]; }
  void SetDelay(Data& d, float seconds);
  void SetPath(Data& d, std::vector<glm::vec3> waypoints, PathType type, PathMode mode, int resolution);
  void Kill(uint32_t index, bool complete);
  void KillAll(ObjectId owner, bool complete);
  size_t Count(ObjectId owner) const;
  size_t activeCount() const;
  // Sequences: only before the sequence starts; a child must not have started either.
  void Append(Data& seq, SequenceItem item);

 private:
  static constexpr uint32_t kBlockBits = 10;
  static constexpr uint32_t kBlockSize = 1u << kBlockBits;
  static constexpr size_t kSpareCourses = 64;

  void Grow();  // one more block of records
  GameObject* Owner(const Data& d) const;
  struct LastOwner {  // the owner the pass looked up last
    uint64_t key = 0;  // of a null id, which resolves to nothing
    GameObject* object = nullptr;
  };
  // An id as one number, so comparing two is one compare.
  static uint64_t KeyOf(ObjectId id) { return uint64_t(id.generation) << 32 | id.index; }
  // A sequence's step on the sequence's own object skips the lookup: a callback that destroys
  // that object for good has ended every step on it.
  GameObject* OwnerOfStep(const Data& step, const Data& seq, GameObject& seqObj) const {
    return step.owner == seq.owner ? &seqObj : Owner(step);
  }
  float DelayOf(const Data& d) { return d.has(kDelayed) ? ColdOf(d).delay : 0.0f; }
  void Advance(Data& d, LastOwner& last, float dt);
  // Waits out the delay and starts: the time left to advance by this frame, none while it
  // waits or when starting ended it.
  std::optional<float> Begin(Data& d, GameObject& obj, float dt);
  void Start(Data& d, GameObject& obj);
  // Puts d at `time` seconds after its start (clamped to its end) and reports what it passed.
  void Apply(Data& d, GameObject& obj, double time);
  void ApplyValue(Data& d, double time);
  void ApplyPath(Data& d, GameObject& obj, double time);
  void ApplySequence(Data& d, GameObject& obj, double time);
  float Eased(const Data& d, float frac);
  void Write(Data& d, GameObject& obj, float eased);
  void WriteValue(Data& d, float eased);
  static bool NothingToReport(const TweenPath& p, int loop, float distance);
  static float DueAt(const Data& d, const TweenPath& p);
  void ReportWaypoints(Data& d, int loop, float distance);
  void ReportDue(Data& d, TweenPath& p, int loop, float distance);
  void PlaySequence(Data& d, GameObject& obj, int loop, double local);
  void PlayLoop(Data& d, GameObject& obj, int loop, double local);
  void LayOut(Data& d);
  void ResetLoop(Data& d);
  void Finish(Data& d);
  void MarkDead(Data& d);
  void FreeDead();
  void Free(uint32_t index);

  Scene* scene_ = nullptr;
  std::shared_ptr<TweenSystem*> self_;
  std::vector<std::unique_ptr<Data[]>> blocks_;
  std::vector<std::unique_ptr<Cold[]>> coldBlocks_;    // beside blocks_, slot for slot
  std::vector<std::unique_ptr<Calls[]>> callBlocks_;  // the same
  uint32_t size_ = 0;
  std::vector<uint32_t> free_;
  struct Listed {
    Data* data;  // records never move
    uint32_t generation;
  };
  std::vector<Listed> order_;  // live tweens, oldest first (and freed ones until a pass drops them)
  bool freedSincePass_ = false;
  static constexpr size_t kStaleEntries = 256;
  std::vector<uint32_t> dead_;
  std::vector<uint32_t> freeing_;  // dead_ being freed (kept for its storage)
  std::vector<std::unique_ptr<TweenPath>> spareCourses_;  // of freed path tweens, for the next
  TweenOwners owners_;
  int busy_ = 0;
};

}  // namespace engine
