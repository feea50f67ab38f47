#pragma once
#include "platform/scene/ObjectId.h"
#include "platform/scene/SceneSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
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
    double start = 0;  // laid out at start
  };
  struct SequenceData {
    std::vector<SequenceItem> items;
    int loop = 0;           // loop being played
    double lastLocal = -1;  // callbacks up to this time of the loop have run (-1: none yet)
  };

  struct Data {
    uint32_t generation = 1;
    uint32_t index = 0;
    bool alive = false;   // in use
    bool killed = false;  // ended; freed when no pass is running
    bool paused = false;
    bool started = false;
    bool inSequence = false;
    bool doneInSequence = false;  // finished in the current loop of its sequence
    bool completing = false;      // inside Kill(complete): its own callbacks may call it again
    Kind kind = Kind::Value;
    uint8_t axis = 0;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    float overshoot = kDefaultOvershoot;
    float duration = 0;
    float delay = 0;
    float waited = 0;
    double elapsed = 0;
    uint64_t bornPass = 0;
    ObjectId owner;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;
    std::function<void(int)> onWaypoint;
    std::unique_ptr<TweenPath> path;
    std::unique_ptr<SequenceData> sequence;

    bool live() const { return alive && !killed; }
    bool finite() const { return loops >= 0; }
    double total() const { return double(duration) * (loops < 0 ? 1 : loops); }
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
  void Kill(uint32_t index, bool complete);
  void KillAll(ObjectId owner, bool complete);
  size_t Count(ObjectId owner) const;
  size_t activeCount() const;
  // Sequences: only before the sequence starts; a child must not have started either.
  void Append(Data& seq, SequenceItem item);

 private:
  static constexpr uint32_t kBlockBits = 10;
  static constexpr uint32_t kBlockSize = 1u << kBlockBits;

  GameObject* Owner(const Data& d) const;
  void Advance(Data& d, float dt);
  void Start(Data& d, GameObject& obj);
  // Puts d at `time` seconds after its start (clamped to its end) and reports what it passed.
  void Apply(Data& d, GameObject& obj, double time);
  void Write(Data& d, GameObject& obj, float eased, bool backward);
  void ReportWaypoints(Data& d, int loop, float distance);
  void PlaySequence(Data& d, int loop, double local);
  void PlayLoop(Data& d, int loop, double local);
  void LayOut(Data& d);
  void ResetLoop(Data& d);
  void Finish(Data& d);
  void MarkDead(Data& d);
  void FreeDead();
  void Free(uint32_t index);

  Scene* scene_ = nullptr;
  std::shared_ptr<TweenSystem*> self_;
  std::vector<std::unique_ptr<Data[]>> blocks_;
  uint32_t size_ = 0;
  std::vector<uint32_t> free_;
  struct Listed {
    uint32_t index;
    uint32_t generation;
  };
  std::vector<Listed> order_;  // live tweens, oldest first
  std::vector<uint32_t> dead_;
  std::unordered_map<ObjectId, std::vector<uint32_t>> byOwner_;
  uint64_t pass_ = 0;
  int busy_ = 0;
};

}  // namespace engine
