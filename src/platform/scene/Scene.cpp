#include "platform/scene/Scene.h"

#include "platform/services/Ads.h"
#include "platform/services/Services.h"
#include "platform/store/SettingsStore.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
// The objects of a tag in Scene::tagged_, or nullptr.
template <class Lists>
auto* Tagged(Lists& lists, std::string_view tag) {
  for (auto& t : lists)
    if (t.tag.size() == tag.size() && t.tag == tag) return &t.objects;
  return static_cast<decltype(&lists.front().objects)>(nullptr);
}
// Pushes an object's children as they are now onto a stack shared by a whole walk, and takes
// them off again however the walk ends: a walk that starts inside another pushes above it.
class ChildrenOnStack {
 public:
  ChildrenOnStack(std::vector<GameObject*>& stack, const GameObject& obj) : stack_(stack), begin_(stack.size()) {
    for (Transform* t : obj.transform().children()) stack_.push_back(&t->gameObject());
    end_ = stack_.size();
  }
  ~ChildrenOnStack() { stack_.resize(begin_); }
  ChildrenOnStack(const ChildrenOnStack&) = delete;
  ChildrenOnStack& operator=(const ChildrenOnStack&) = delete;
  size_t size() const { return end_ - begin_; }
  GameObject* operator[](size_t i) const { return stack_[begin_ + i]; }

 private:
  std::vector<GameObject*>& stack_;
  size_t begin_;
  size_t end_;
};
}  // namespace

Scene::Scene(Services* services) : services_(services) {
  slots_.reserve(256);
}

Scene::~Scene() {
  // Tear down without notifications: the game is gone, nobody should run any more.
  for (auto& s : slots_)
    if (s.object)
      for (auto& c : s.object->components_) {
        timers_.CancelAll(c.get());
        routines_.StopAll(c.get());
      }
  startQueue_.clear();
  classes_.clear();
  updateList_.clear();
  joiningUpdate_.clear();
  systemBySlot_.clear();
  for (auto& list : byPhase_) list.clear();
  systems_.clear();
  for (auto& s : slots_) s.object.reset();
}

Services& Scene::services() const {
  if (!services_) throw std::logic_error("this scene was made without platform services");
  return *services_;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& slot = slots_[index];
  slot.object = std::make_unique<GameObject>(*this, ObjectId{index, slot.generation});
  GameObject& obj = *slot.object;
  obj.serial_ = nextSerial_++;
  WorldChanged();
  obj.name = std::move(name);
  if (parent) obj.SetParent(parent);
  order_.push_back(obj.id());
  return obj;
}

GameObject& Scene::Spawn(const Template& t, GameObject* parent, const glm::vec3* position, float rotationZ) {
  ++building_;  // placed and built whole before anyone in it wakes
  GameObject* made = nullptr;
  try {
    made = &CreateObject(t.name, parent);
    if (position) {
      made->transform().SetPosition(*position);
      made->transform().SetLocalRotationZ(rotationZ - (parent ? parent->transform().worldRotationZ() : 0.0f));
    }
    if (t.build) t.build(*made);
  } catch (...) {
    --building_;
    throw;
  }
  --building_;
  if (building_ == 0) AwakeTree(*made);
  return *made;
}

GameObject& Scene::Instantiate(const Template& t, GameObject* parent) { return Spawn(t, parent, nullptr, 0); }

GameObject& Scene::Instantiate(const Template& t, glm::vec3 position, float rotationZ, GameObject* parent) {
  return Spawn(t, parent, &position, rotationZ);
}

GameObject& Scene::Instantiate(std::string_view templateName, glm::vec3 position, float rotationZ, GameObject* parent) {
  const Template* t = templates_.Find(templateName);
  if (!t) throw std::out_of_range("no template named " + std::string(templateName));
  return Instantiate(*t, position, rotationZ, parent);
}

void Scene::OnComponentAttached(Component& c) {
  c.serial_ = nextSerial_++;
  WorldChanged();
  auto [it, added] = classIndex_.try_emplace(c.typeKey_, classes_.size());
  if (added) classes_.push_back({c.typeKey_, {}});
  c.classList_ = static_cast<uint32_t>(it->second);
  std::vector<Component*>& live = classes_[it->second].live;
  c.classSlot_ = static_cast<uint32_t>(live.size());
  live.push_back(&c);
  if (building_ == 0 && c.gameObject().activeInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.live_ && !c.destroyed_ && c.gameObject().activeInHierarchy()) SetLive(c, true);
  }
}

void Scene::SetLive(Component& c, bool live) {
  c.live_ = live;
  if (!live) {
    if (c.inUpdateList_ || c.inStartQueue_) listsNeedPruning_ = true;
    c.OnDisable();
    return;
  }
  if (!c.started_ && !c.inStartQueue_) {
    if (c.starts_ || c.updates_) {
      c.inStartQueue_ = true;
      startQueue_.push_back(&c);
    } else {
      c.started_ = true;  // no Start to run and no Update to hold back: most of a tab's ~1,200
    }
  }
  if (c.updates_ && !c.inUpdateList_) {
    c.inUpdateList_ = true;
    joiningUpdate_.push_back(&c);
  }
  c.OnEnable();
}

void Scene::AwakeTree(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  PropagateActive(root, true);
}

void Scene::PropagateActive(GameObject& obj, bool active) {
  // A handler may have turned it back (or the object was reparented) since this began: the
  // call that did so notifies for the new state.
  if (obj.pendingDestroy() || obj.activeInHierarchy() != active) return;
  // Components are only ever appended, so the first n are the ones there now; what a
  // notification adds is not notified here.
  const size_t n = obj.components_.size();
  if (active) {
    for (size_t i = 0; i < n; ++i)
      if (Component* c = obj.components_[i].get(); !c->awoken_ && !c->destroyed_ && obj.activeInHierarchy()) {
        c->awoken_ = true;
        c->Awake();
      }
    for (size_t i = 0; i < n; ++i)
      if (Component* c = obj.components_[i].get();
          c->enabled_ && c->awoken_ && !c->live_ && !c->destroyed_ && obj.activeInHierarchy())
        SetLive(*c, true);
  } else {
    for (size_t i = 0; i < n; ++i) {
      Component* c = obj.components_[i].get();
      if (c->live_ && !obj.activeInHierarchy()) SetLive(*c, false);
      if (c->routines_) routines_.StopAll(c);
    }
  }
  const ChildrenOnStack children(walkStack_, obj);  // as they are now, with no list per object
  // The children's components, all asked for before the first is read (see SetActiveInHierarchy).
  for (size_t i = 0; i < children.size(); ++i)
    for (const auto& c : children[i]->components_) __builtin_prefetch(c.get());
  for (size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i];
    if (child->activeSelf() && Resolve(child->id()) == child) PropagateActive(*child, active);
  }
}

void Scene::Destroy(GameObject& obj, double seconds) { Destroy(obj.id(), seconds); }

void Scene::Destroy(ObjectId id, double seconds) {
  GameObject* obj = Resolve(id);
  if (!obj || obj->pendingDestroy()) return;
  if (seconds > 0) {
    const double due = time_ + seconds;
    delayedDestroys_.push_back({id, due});
    nextDelayedDue_ = std::min(nextDelayedDue_, due);
    return;
  }
  MarkDestroyed(*obj);
  destroyQueue_.push_back(id);
}

void Scene::FlushDestroys() {
  if (!inFrame_) ProcessDestroys();
}

void Scene::MarkDestroyed(GameObject& obj) {
  WorldChanged();
  if (obj.watchActivity) ActivityChanged();
  obj.pendingDestroy_ = true;
  if (!obj.watchers_.empty()) obj.TellWatchers();
  for (Transform* t : obj.transform().children()) MarkDestroyed(t->gameObject());
}

void Scene::Retag(GameObject& obj, std::string_view oldTag) {
  if (oldTag != Tag::kNone)
    if (auto* objects = Tagged(tagged_, oldTag)) std::erase(*objects, &obj);
  if (obj.tag == Tag::kNone || obj.pendingDestroy()) return;
  auto* objects = Tagged(tagged_, obj.tag);
  if (!objects) objects = &tagged_.emplace_back(TagList{obj.tag.str(), {}}).objects;
  objects->push_back(&obj);
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  if (tag == Tag::kNone) {
    for (ObjectId id : order_)
      if (GameObject* o = Resolve(id); o && !o->pendingDestroy() && o->tag == tag && o->activeInHierarchy()) return o;
    return nullptr;
  }
  const std::vector<GameObject*>* objects = Tagged(tagged_, tag);
  if (!objects) return nullptr;
  GameObject* first = nullptr;
  for (GameObject* o : *objects)
    if (!o->pendingDestroy() && o->activeInHierarchy() && (!first || o->serial_ < first->serial_)) first = o;
  return first;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  if (tag == Tag::kNone) {
    for (ObjectId id : order_)
      if (GameObject* o = Resolve(id); o && !o->pendingDestroy() && o->tag == tag && o->activeInHierarchy())
        out.push_back(o);
    return out;
  }
  const std::vector<GameObject*>* objects = Tagged(tagged_, tag);
  if (!objects) return out;
  for (GameObject* o : *objects)
    if (!o->pendingDestroy() && o->activeInHierarchy()) out.push_back(o);
  std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->serial_ < b->serial_; });
  return out;
}

GameObject* Scene::Find(std::string_view name) const {
  for (ObjectId id : order_)
    if (GameObject* o = Resolve(id); o && !o->pendingDestroy() && o->name == name && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::AllObjects() const {
  std::vector<GameObject*> out;
  out.reserve(order_.size());
  for (ObjectId id : order_)
    if (GameObject* o = Resolve(id); o && !o->pendingDestroy()) out.push_back(o);
  return out;
}

size_t Scene::objectCount() const { return AllObjects().size(); }

void Scene::SendMessage(GameObject& obj, std::string_view name) {
  std::vector<Component*> comps;
  for (auto& c : obj.components_) comps.push_back(c.get());
  for (Component* c : comps)
    if (!c->destroyed_) c->CallMessage(name);
}

template <class F>
void Scene::ForEachLiveComponent(F&& f) {
  // Rare notifications (pause, quit): a snapshot in creation order, checked again before each call.
  std::vector<Component*> live;
  for (ObjectId id : order_)
    if (GameObject* o = Resolve(id))
      for (auto& c : o->components_)
        if (c->live_) live.push_back(c.get());
  std::sort(live.begin(), live.end(), [](Component* a, Component* b) { return a->serial_ < b->serial_; });
  for (Component* c : live) {
    if (c->destroyed_ || c->gameObject().pendingDestroy() || !c->isActiveAndEnabled()) continue;
    f(*c);
  }
}

void Scene::RunStarts() {
  if (startQueue_.empty()) return;
  auto bySerial = [](Component* a, Component* b) { return a->serial_ < b->serial_; };
  // The queue comes in a few runs already in order (each activated subtree is walked in its
  // order; a first opened tab brings hundreds): merged run by run rather than sorted whole.
  size_t runs = 1;
  for (size_t i = 1; i < startQueue_.size(); ++i) runs += bySerial(startQueue_[i], startQueue_[i - 1]);
  if (runs > 8) {
    std::sort(startQueue_.begin(), startQueue_.end(), bySerial);
  } else {
    for (auto run = std::is_sorted_until(startQueue_.begin(), startQueue_.end(), bySerial); run != startQueue_.end();) {
      const auto next = std::is_sorted_until(run, startQueue_.end(), bySerial);
      std::inplace_merge(startQueue_.begin(), run, next, bySerial);
      run = next;
    }
  }
  const size_t n = startQueue_.size();  // what a Start enables waits for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = startQueue_[i];
    const GameObject& o = *c->object_;
    if (c->started_ || !c->live_ || c->destroyed_ || o.pendingDestroy_ || !o.activeInHierarchy_) continue;
    c->started_ = true;
    c->Start();
  }
  // Keep what still waits; one disabled before its Start leaves and comes back when enabled.
  size_t kept = 0;
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    if (i >= n || (!c->started_ && c->live_ && !c->destroyed_)) startQueue_[kept++] = c;
    else c->inStartQueue_ = false;
  }
  startQueue_.resize(kept);
}

void Scene::JoinUpdateList() {
  if (listsNeedPruning_) PruneLists();
  if (joiningUpdate_.empty()) return;
  auto bySerial = [](Component* a, Component* b) { return a->serial_ < b->serial_; };
  std::sort(joiningUpdate_.begin(), joiningUpdate_.end(), bySerial);
  const auto middle = static_cast<std::ptrdiff_t>(updateList_.size());
  updateList_.insert(updateList_.end(), joiningUpdate_.begin(), joiningUpdate_.end());
  joiningUpdate_.clear();
  if (middle > 0 && bySerial(updateList_[static_cast<size_t>(middle)], updateList_[static_cast<size_t>(middle) - 1]))
    std::inplace_merge(updateList_.begin(), updateList_.begin() + middle, updateList_.end(), bySerial);
}

void Scene::RunUpdates(float dt) {
  JoinUpdateList();
  const size_t n = updateList_.size();  // what an Update enables waits for the next frame
  for (size_t i = 0; i < n; ++i) {
    Component* c = updateList_[i];
    const GameObject& o = *c->object_;
    // A destroyed component is never live again.
    if (!c->live_ || !c->started_ || o.pendingDestroy_ || !o.activeInHierarchy_) continue;
    c->Update(dt);
  }
}

// Drops what left the lists; never during a pass over them.
void Scene::PruneLists() {
  listsNeedPruning_ = false;
  auto leftUpdate = [](Component* c) {
    if (c->live_ && !c->destroyed_) return false;
    c->inUpdateList_ = false;
    return true;
  };
  std::erase_if(updateList_, leftUpdate);
  std::erase_if(joiningUpdate_, leftUpdate);
  std::erase_if(startQueue_, [](Component* c) {
    if (c->live_ && !c->destroyed_) return false;
    c->inStartQueue_ = false;
    return true;
  });
}

void Scene::StepSystems(FramePhase phase, float dt) {
  const std::vector<SceneSystem*>& list = byPhase_[static_cast<size_t>(phase)];
  for (size_t i = 0; i < list.size(); ++i) list[i]->Step(*this, dt);  // indexed: a step may make a system
}

bool Scene::coveredByAd() const { return services_ && services_->ads && services_->ads->CoversApp(); }

void Scene::Step(float dt) {
  if (inFrame_) throw std::logic_error("Scene::Step called from inside a frame");
  if (coveredByAd()) {
    LandStoreWrite();
    return;
  }
  inFrame_ = true;
  struct FrameGuard {
    bool& flag;
    ~FrameGuard() { flag = false; }
  } guard{inFrame_};

  ++frame_;
  deltaTime_ = dt;
  time_ += dt;

  StepSystems(FramePhase::Input, dt);
  RunStarts();
  RunUpdates(dt);
  routines_.Pass(time_, frame_);
  timers_.Pass(time_, [](Component* owner, const std::string& name) {
    if (!owner->destroyed_) owner->CallMessage(name);
  });
  if (!(nextDelayedDue_ > time_ + 1e-6)) {
    // Destroy(id) with no delay runs no handler and leaves this list alone.
    nextDelayedDue_ = std::numeric_limits<double>::infinity();
    std::erase_if(delayedDestroys_, [this](const Delayed& d) {
      if (d.due > time_ + 1e-6) {
        nextDelayedDue_ = std::min(nextDelayedDue_, d.due);
        return false;
      }
      Destroy(d.id);
      return true;
    });
  }
  StepSystems(FramePhase::Tweens, dt);
  StepSystems(FramePhase::Animation, dt);
  StepSystems(FramePhase::Physics, dt);
  ProcessDestroys();
  RunScheduledLoad();
  LandStoreWrite();
}

void Scene::LandStoreWrite() {
  if (services_ && services_->store) services_->store->LandPendingWrite();
}

void Scene::DestroyNow(GameObject& obj, std::vector<uint32_t>& freed) {
  {
    const ChildrenOnStack children(walkStack_, obj);
    for (size_t i = 0; i < children.size(); ++i) DestroyNow(*children[i], freed);
  }
  // Only ever appended: the first n are the ones there now, what a handler adds is not told.
  const size_t n = obj.components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = obj.components_[i].get();
    if (c->destroyed_) continue;
    if (c->live_) SetLive(*c, false);
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    if (c->inUpdateList_ || c->inStartQueue_) listsNeedPruning_ = true;
    std::vector<Component*>& live = classes_[c->classList_].live;
    live[c->classSlot_] = live.back();
    live[c->classSlot_]->classSlot_ = c->classSlot_;
    live.pop_back();
    if (c->invoked_) timers_.CancelAll(c);
    if (c->routines_) routines_.StopAll(c);
  }
  for (auto& s : systems_) s->OnObjectDestroyed(obj);
  if (obj.tag != Tag::kNone) Retag(obj, obj.tag);  // out of the index: it is pending destroy
  freed.push_back(obj.id().index);
}

void Scene::ProcessDestroys() {
  if (destroyQueue_.empty()) return;
  std::vector<uint32_t> freed = std::move(freedSpare_);  // a pass started inside this one makes its own
  freed.clear();
  // Indexed: an OnDestroy may queue more, and those go in this pass too.
  for (size_t q = 0; q < destroyQueue_.size(); ++q) {
    const ObjectId id = destroyQueue_[q];
    GameObject* obj = Resolve(id);
    if (!obj || std::find(freed.begin(), freed.end(), id.index) != freed.end()) continue;
    obj->pendingDestroy_ = true;
    DestroyNow(*obj, freed);
    obj->transform().SetParent(nullptr);
  }
  destroyQueue_.clear();
  if (listsNeedPruning_) PruneLists();  // before the memory goes
  for (uint32_t index : freed) {
    Slot& s = slots_[index];
    s.object.reset();
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    freeSlots_.push_back(index);
  }
  // Walks skip what does not resolve; prune once the dead are as many as the living.
  freedInOrder_ += freed.size();
  freedSpare_ = std::move(freed);
  if (freedInOrder_ * 2 > order_.size()) {
    std::erase_if(order_, [this](ObjectId id) { return Resolve(id) == nullptr; });
    freedInOrder_ = 0;
  }
}

void Scene::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
  sceneBuilders_[std::move(name)] = std::move(builder);
}

void Scene::LoadScene(std::string_view name) {
  if (sceneBuilders_.find(name) == sceneBuilders_.end())
    throw std::out_of_range("no scene named " + std::string(name));
  pendingLoad_ = std::string(name);
  if (!inFrame_) RunScheduledLoad();
}

void Scene::RunScheduledLoad() {
  if (pendingLoad_.empty()) return;
  std::string name = std::move(pendingLoad_);
  pendingLoad_.clear();
  for (GameObject* obj : AllObjects())
    if (!obj->parent() && !obj->dontDestroyOnLoad) {
      MarkDestroyed(*obj);
      destroyQueue_.push_back(obj->id());
    }
  ProcessDestroys();
  activeScene_ = name;
  auto it = sceneBuilders_.find(name);
  it->second(*this);
}

void Scene::ApplicationPause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::ApplicationQuit() {
  ForEachLiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
