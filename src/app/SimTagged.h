#pragma once
// What a bot asks for every frame by tag: the first active object of the tag, as
// Scene::FindWithTag finds it, and its T (null when it holds none). The one found is kept while
// it stays live, active and so tagged, since what is made later comes after it, and the game
// never switches an older object of a tag back on while a newer one stands (a new enemy waits
// switched off only once the one before it is gone): the scene is asked again only when it
// falls. As with SimLookup, an object gets its components when it is built.
#include <string>
#include <string_view>

#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace app {

template <class T>
class SimTagged {
 public:
  SimTagged(engine::Scene& scene, std::string_view tag) : scene_(scene), tag_(tag) {}

  T* get() {
    if (const engine::GameObject* o = object_.get(); o && o->activeInHierarchy() && o->tag == tag_)
      return component_.get();
    engine::GameObject* found = scene_.FindWithTag(tag_);
    object_.Reset(found);
    component_.Reset(found ? found->GetComponent<T>() : nullptr);
    return component_.get();
  }

 private:
  engine::Scene& scene_;
  std::string tag_;
  engine::ObjectRef<> object_;
  engine::ObjectRef<T> component_;
};

}  // namespace app
