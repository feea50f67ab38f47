#pragma once
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneSystem.h"
#include "platform/scene/Template.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/TimerQueue.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct Services;

namespace detail {
// A small number per system type, so finding a scene's system is one index, not a type probe.
inline size_t NextSystemSlot() {
  static size_t next = 0;
  return next++;
}
template <class T>
size_t SystemSlot() {
  static const size_t slot = NextSystemSlot();
  return slot;
}
inline size_t NextFoundSlot() {
  static size_t next = 0;
  return next++;
}
template <class T>
size_t FoundSlot() {
  static const size_t slot = NextFoundSlot();
  return slot;
}
}  // namespace detail

// The object world and its frame loop. One frame, Step(dt), runs in this order:
//   1. input systems              5. named timers, then delayed destroys that fell due
//   2. Start of new components    6. tweens
//   3. Update of every component  7. animation events and completions
//   4. waiting routines           8. physics steps and trigger contacts
//                                 9. deferred destroys (OnDisable, OnDestroy), then a scene load
//                                10. the store's pending write (SettingsStore::MarkWritePending)
// Iteration rules: what is created during a frame first runs (Start, Update) in the next frame;
// what is destroyed during a frame is skipped for the rest of it and freed at its end. A
// component enabled during the Start or Update pass first updates in the next frame; one
// disabled during it is skipped at once.
// Cost: the scene keeps one list per notification (Start pending, Update), changed when a
// component is enabled, disabled or destroyed; a component that does not override Update is in
// no Update list, so it costs nothing per frame, and one that overrides neither Start nor
// Update never waits in the Start list (it is marked started as it goes live). Objects outside
// a frame (built by a test or a tool) run from the next Step on, Start first; a scene's load
// runs no Start either, since a Start times its routines and timers from its frame's time, and
// the load has none (starting them there would end every first wait a frame early).
// Everything runs on one thread; any callback may spawn or destroy objects.
// While the ad service covers the app with a full-screen ad, Step does nothing at all (the
// frame, its time and its input wait), as a phone pauses an app behind an ad; only a store
// write asked before it still lands.
class Scene {
 public:
  explicit Scene(Services* services = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The platform services (clock, random, audio, ads, native, store). Throws when none were given.
  Services& services() const;
  bool hasServices() const { return services_ != nullptr; }

  // Objects. Positions are world positions unless said otherwise.
  GameObject& CreateObject(std::string name = {}, GameObject* parent = nullptr);
  GameObject& Instantiate(const Template& t, GameObject* parent = nullptr);  // at local zero
  GameObject& Instantiate(const Template& t, glm::vec3 position, float rotationZ = 0, GameObject* parent = nullptr);
  // By name from templates(); throws std::out_of_range for an unknown name.
  GameObject& Instantiate(std::string_view templateName, glm::vec3 position, float rotationZ = 0,
                          GameObject* parent = nullptr);
  TemplateLibrary& templates() { return templates_; }

  // Takes effect at the end of the frame (or after `seconds` of game time); the object and its
  // children resolve to nothing from now on.
  void Destroy(GameObject& obj, double seconds = 0);
  void Destroy(ObjectId id, double seconds = 0);
  // Frees what was destroyed outside a frame (tests, tools); a frame does this at its end anyway.
  void FlushDestroys();
  // One index and a generation check: handles are resolved everywhere, every frame.
  GameObject* Resolve(ObjectId id) const {
    if (id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    return s.generation == id.generation ? s.object.get() : nullptr;
  }

  // Active, live objects only, in creation order.
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  GameObject* Find(std::string_view name) const;
  // The first in object creation order (then component order), of active objects only.
  // Remembered until an object is made, destroyed, (de)activated or given a component; after
  // that it looks only at the components of the classes that are a T, not at the world.
  template <class T>
  T* FindObjectOfType() const;
  // Every component that is a T, in the same order; active objects only unless asked.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // Every live object in creation order (also inactive ones), for renderers and tools.
  std::vector<GameObject*> AllObjects() const;
  // For watchers that keep what they found and look only at what is new: a stamp now, and then
  // every live object made since a stamp (active or not), in creation order. What f makes is
  // left for the next look. Adding a component moves the stamp too.
  uint64_t objectStamp() const { return nextSerial_; }
  template <class F>
  void ForEachObjectMadeSince(uint64_t stamp, F&& f) const;
  size_t objectCount() const;
  // Changes whenever an object marked GameObject::watchActivity flips activeSelf or is
  // destroyed, so what reads the activeSelf of such objects may skip the reading while this
  // stands still.
  uint64_t activityEpoch() const { return activityEpoch_; }
  // Changes whenever some object's activeInHierarchy flips (SetActive, reparenting), so what
  // keeps which objects are active may look again only when this moved.
  uint64_t hierarchyEpoch() const { return hierarchyEpoch_; }

  // Calls the handler of that name on every component of the object; silent when there is none.
  void SendMessage(GameObject& obj, std::string_view name);

  void Step(float dt);
  // A full-screen ad covers the app: Step stands still.
  bool coveredByAd() const;
  double time() const { return time_; }
  float deltaTime() const { return deltaTime_; }
  uint64_t frameCount() const { return frame_; }

  TimerQueue& timers() { return timers_; }
  RoutineRunner& routines() { return routines_; }

  // Engine systems, stepped in their phase. System<T>(phase) makes it on first use. T is the
  // system's own class (not a base of it).
  template <class T>
  T* GetSystem() const;
  template <class T>
  T& System(FramePhase phase);

  // Named scenes: LoadScene replaces every object not marked dontDestroyOnLoad with what the
  // builder makes; it happens at the end of the current frame (at once outside a frame).
  void RegisterScene(std::string name, std::function<void(Scene&)> builder);
  void LoadScene(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }

  void ApplicationPause(bool paused);
  void ApplicationQuit();

  // Internal: used by GameObject and Component.
  void OnComponentAttached(Component& c);
  void PropagateActive(GameObject& obj, bool active);
  // Between OnEnable and OnDisable: calls the notification and keeps the lists.
  void SetLive(Component& c, bool live);
  void Retag(GameObject& obj, std::string_view oldTag);
  void WorldChanged() { ++worldEpoch_; }
  void ActivityChanged() { ++activityEpoch_; }
  void HierarchyChanged() {
    ++hierarchyEpoch_;
    ++worldEpoch_;
  }
  bool building() const { return building_ > 0; }

 private:
  struct Slot {
    std::unique_ptr<GameObject> object;
    uint32_t generation = 1;
  };
  GameObject& Spawn(const Template& t, GameObject* parent, const glm::vec3* position, float rotationZ);
  void AwakeTree(GameObject& obj);
  void MarkDestroyed(GameObject& obj);
  void ProcessDestroys();
  void DestroyNow(GameObject& obj, std::vector<uint32_t>& freed);
  void RunScheduledLoad();
  void LandStoreWrite();
  void StepSystems(FramePhase phase, float dt);
  void RunStarts();
  void RunUpdates(float dt);
  void JoinUpdateList();
  void PruneLists();
  template <class F>
  void ForEachLiveComponent(F&& f);

  Services* services_;
  std::vector<Slot> slots_;
  std::vector<uint32_t> freeSlots_;
  std::vector<ObjectId> order_;  // creation order of objects; freed ones pruned now and then
  size_t freedInOrder_ = 0;      // entries of order_ that no longer resolve
  std::vector<Component*> startQueue_;   // live and not started, in the order they came
  std::vector<Component*> updateList_;   // live (or just left), overriding Update, by serial
  std::vector<Component*> joiningUpdate_;  // became live since the list was last joined
  bool listsNeedPruning_ = false;
  // Objects by tag (all but "Untagged"): a game has a handful of tags, so a flat list whose
  // names are told apart by their length first beats a tree of strings.
  struct TagList {
    std::string tag;
    std::vector<GameObject*> objects;
  };
  std::vector<TagList> tagged_;
  std::vector<ObjectId> destroyQueue_;
  std::vector<uint32_t> freedSpare_;  // ProcessDestroys' list of freed slots, kept for its memory
  std::vector<GameObject*> walkStack_;  // the children of each level of (de)activation and destroy walks
  struct Delayed {
    ObjectId id;
    double due;
  };
  std::vector<Delayed> delayedDestroys_;
  double nextDelayedDue_ = std::numeric_limits<double>::infinity();  // the least due among them
  std::vector<std::unique_ptr<SceneSystem>> systems_;  // owned, in the order they were made
  std::vector<SceneSystem*> byPhase_[kFramePhases];  // each in the order they were made
  std::vector<SceneSystem*> systemBySlot_;  // by detail::SystemSlot
  // Live components by the class they were made as, in no order (the finds order what they
  // take by serial): one leaves by the last taking its place.
  struct ClassList {
    const void* key;
    std::vector<Component*> live;
  };
  std::vector<ClassList> classes_;  // in the order the classes first came
  std::unordered_map<const void*, size_t> classIndex_;
  struct Found {
    uint64_t epoch = 0;
    Component* component = nullptr;
    std::vector<int8_t> isA;  // per classes_ entry: 0 not asked yet, 1 a T, -1 not
  };
  mutable std::vector<Found> found_;  // by detail::FoundSlot
  template <class T>
  Found& FoundFor() const;
  template <class T, class F>
  void ForEachOfType(Found& f, F&& fn) const;
  static bool Before(const Component& a, const Component& b) {
    return a.object_->serial_ != b.object_->serial_ ? a.object_->serial_ < b.object_->serial_ : a.serial_ < b.serial_;
  }
  uint64_t worldEpoch_ = 1;
  uint64_t activityEpoch_ = 1;
  uint64_t hierarchyEpoch_ = 1;
  TimerQueue timers_;
  RoutineRunner routines_;
  TemplateLibrary templates_;
  std::map<std::string, std::function<void(Scene&)>, std::less<>> sceneBuilders_;
  std::string activeScene_;
  std::string pendingLoad_;
  double time_ = 0;
  float deltaTime_ = 0;
  uint64_t frame_ = 0;
  uint64_t nextSerial_ = 1;
  int building_ = 0;
  bool inFrame_ = false;
};

template <class T>
Scene::Found& Scene::FoundFor() const {
  const size_t slot = detail::FoundSlot<T>();
  if (slot >= found_.size()) found_.resize(slot + 1);
  return found_[slot];
}

template <class T, class F>
void Scene::ForEachOfType(Found& f, F&& fn) const {
  if (f.isA.size() < classes_.size()) f.isA.resize(classes_.size(), 0);
  for (size_t i = 0; i < classes_.size(); ++i) {
    const std::vector<Component*>& live = classes_[i].live;
    if (live.empty()) continue;
    if (f.isA[i] == 0) f.isA[i] = GameObject::IsA<T>(*live.front()) ? 1 : -1;
    if (f.isA[i] > 0)
      for (Component* c : live)
        if (!c->destroyed_ && !c->object_->pendingDestroy_) fn(*c);
  }
}

template <class T>
T* Scene::FindObjectOfType() const {
  static_assert(std::is_base_of_v<Component, T>);
  Found& f = FoundFor<T>();
  if (f.epoch == worldEpoch_) return static_cast<T*>(f.component);
  Component* first = nullptr;
  ForEachOfType<T>(f, [&first](Component& c) {
    if (c.object_->activeInHierarchy_ && (!first || Before(c, *first))) first = &c;
  });
  f.epoch = worldEpoch_;
  f.component = first;
  return static_cast<T*>(first);
}

template <class T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
  static_assert(std::is_base_of_v<Component, T>);
  std::vector<Component*> hits;
  ForEachOfType<T>(FoundFor<T>(), [&](Component& c) {
    if (includeInactive || c.object_->activeInHierarchy_) hits.push_back(&c);
  });
  std::sort(hits.begin(), hits.end(), [](Component* a, Component* b) { return Before(*a, *b); });
  std::vector<T*> out;
  out.reserve(hits.size());
  for (Component* c : hits) out.push_back(static_cast<T*>(c));
  return out;
}

template <class F>
void Scene::ForEachObjectMadeSince(uint64_t stamp, F&& f) const {
  const size_t end = order_.size();
  size_t first = end;
  // Back from the newest to the first live object older than the stamp; freed ones say nothing.
  while (first > 0) {
    const GameObject* o = Resolve(order_[first - 1]);
    if (o && o->serial() < stamp) break;
    --first;
  }
  for (size_t i = first; i < end; ++i)
    if (GameObject* o = Resolve(order_[i]); o && !o->pendingDestroy() && o->serial() >= stamp) f(*o);
}

template <class T>
T* Scene::GetSystem() const {
  const size_t slot = detail::SystemSlot<T>();
  return slot < systemBySlot_.size() ? static_cast<T*>(systemBySlot_[slot]) : nullptr;
}

template <class T>
T& Scene::System(FramePhase phase) {
  if (T* t = GetSystem<T>()) return *t;
  auto owned = std::make_unique<T>();
  T& ref = *owned;
  systems_.push_back(std::move(owned));
  byPhase_[static_cast<size_t>(phase)].push_back(&ref);
  const size_t slot = detail::SystemSlot<T>();
  if (slot >= systemBySlot_.size()) systemBySlot_.resize(slot + 1, nullptr);
  systemBySlot_[slot] = &ref;
  return ref;
}

}  // namespace engine
