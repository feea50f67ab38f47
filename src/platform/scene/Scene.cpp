#include "platform/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Scene::Scene(Services* services) : services_(services) {
  slots_.reserve(256);
}

Scene::~Scene() {
  // Tear down without notifications: the game is gone, nobody should run any more.
  for (Component* c : components_) {
    timers_.CancelAll(c);
    routines_.StopAll(c);
  }
  components_.clear();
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
      made->transform().localEulerAngles.z = rotationZ - (parent ? parent->transform().worldRotationZ() : 0.0f);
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
  components_.push_back(&c);
  if (building_ == 0 && c.gameObject().activeInHierarchy()) {
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && !c.destroyed_) {
      c.live_ = true;
      c.OnEnable();
    }
  }
}

void Scene::AwakeTree(GameObject& root) {
  if (!root.activeInHierarchy()) return;
  PropagateActive(root, true);
}

void Scene::PropagateActive(GameObject& obj, bool active) {
  if (obj.pendingDestroy()) return;
  // Copy the lists: a notification may add components or children.
  std::vector<Component*> comps;
  for (auto& c : obj.components_) comps.push_back(c.get());
  if (active) {
    for (Component* c : comps)
      if (!c->awoken_ && !c->destroyed_) {
        c->awoken_ = true;
        c->Awake();
      }
    for (Component* c : comps)
      if (c->enabled_ && !c->live_ && !c->destroyed_ && obj.activeInHierarchy()) {
        c->live_ = true;
        c->OnEnable();
      }
  } else {
    for (Component* c : comps) {
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      routines_.StopAll(c);
    }
  }
  for (GameObject* child : obj.children())
    if (child->activeSelf() && Resolve(child->id()) == child) PropagateActive(*child, active);
}

void Scene::Destroy(GameObject& obj, double seconds) { Destroy(obj.id(), seconds); }

void Scene::Destroy(ObjectId id, double seconds) {
  GameObject* obj = Resolve(id);
  if (!obj || obj->pendingDestroy()) return;
  if (seconds > 0) {
    delayedDestroys_.push_back({id, time_ + seconds});
    return;
  }
  MarkDestroyed(*obj);
  destroyQueue_.push_back(id);
}

void Scene::FlushDestroys() {
  if (!inFrame_) ProcessDestroys();
}

void Scene::MarkDestroyed(GameObject& obj) {
  obj.pendingDestroy_ = true;
  for (Transform* t : obj.transform().children()) MarkDestroyed(t->gameObject());
}

GameObject* Scene::Resolve(ObjectId id) const {
  if (id.IsNull() || id.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[id.index];
  return (s.object && s.generation == id.generation) ? s.object.get() : nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (ObjectId id : order_)
    if (GameObject* o = Resolve(id); o && !o->pendingDestroy() && o->tag == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (ObjectId id : order_)
    if (GameObject* o = Resolve(id); o && !o->pendingDestroy() && o->tag == tag && o->activeInHierarchy())
      out.push_back(o);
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
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->destroyed_ || c->gameObject().pendingDestroy() || !c->isActiveAndEnabled()) continue;
    f(*c);
  }
}

void Scene::StepSystems(FramePhase phase, float dt) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].first == phase) systems_[i].second->Step(*this, dt);
}

void Scene::Step(float dt) {
  if (inFrame_) throw std::logic_error("Scene::Step called from inside a frame");
  inFrame_ = true;
  struct FrameGuard {
    bool& flag;
    ~FrameGuard() { flag = false; }
  } guard{inFrame_};

  ++frame_;
  deltaTime_ = dt;
  time_ += dt;

  StepSystems(FramePhase::Input, dt);
  ForEachLiveComponent([](Component& c) {
    if (!c.started_) {
      c.started_ = true;
      c.Start();
    }
  });
  ForEachLiveComponent([dt](Component& c) {
    if (c.started_) c.Update(dt);
  });
  routines_.Pass(time_, frame_);
  timers_.Pass(time_, [this](Component* owner, const std::string& name) {
    if (!owner->destroyed_) owner->CallMessage(name);
  });
  if (!delayedDestroys_.empty()) {
    std::vector<Delayed> due;
    std::erase_if(delayedDestroys_, [&](const Delayed& d) {
      if (d.due > time_ + 1e-6) return false;
      due.push_back(d);
      return true;
    });
    for (auto& d : due) Destroy(d.id);
  }
  StepSystems(FramePhase::Tweens, dt);
  StepSystems(FramePhase::Animation, dt);
  StepSystems(FramePhase::Physics, dt);
  ProcessDestroys();
  RunScheduledLoad();
}

void Scene::DestroyNow(GameObject& obj, std::vector<uint32_t>& freed) {
  for (GameObject* child : obj.children()) DestroyNow(*child, freed);
  std::vector<Component*> comps;
  for (auto& c : obj.components_) comps.push_back(c.get());
  for (Component* c : comps) {
    if (c->destroyed_) continue;
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    timers_.CancelAll(c);
    routines_.StopAll(c);
  }
  for (auto& [phase, s] : systems_) s->OnObjectDestroyed(obj);
  freed.push_back(obj.id().index);
}

void Scene::ProcessDestroys() {
  if (destroyQueue_.empty()) return;
  std::vector<uint32_t> freed;
  while (!destroyQueue_.empty()) {
    ObjectId id = destroyQueue_.front();
    destroyQueue_.erase(destroyQueue_.begin());
    GameObject* obj = Resolve(id);
    if (!obj || std::find(freed.begin(), freed.end(), id.index) != freed.end()) continue;
    obj->pendingDestroy_ = true;
    DestroyNow(*obj, freed);
    obj->transform().SetParent(nullptr);
  }
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  for (uint32_t index : freed) {
    Slot& s = slots_[index];
    s.object.reset();
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    freeSlots_.push_back(index);
  }
  std::erase_if(order_, [this](ObjectId id) { return Resolve(id) == nullptr; });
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
