#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// What an editor's prefab is: a name and a function that adds components and children to a
// fresh object. Awake/OnEnable of the whole tree run after the function has built all of it.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
};

// Templates loadable by name, like resources shipped with the game.
class TemplateLibrary {
 public:
  void Register(Template t) { byName_[t.name] = std::move(t); }
  const Template* Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Template> byName_;
};

}  // namespace engine
