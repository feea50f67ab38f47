/*
 * Replaces an object's tag, then gives the scene the old value once the new one is stored.
 */
#include "platform/scene/Tag.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace engine {

Tag& Tag::operator=(std::string_view value) {
  if (value == value_) return *this;
  std::string old = std::move(value_);
  value_ = std::string(value);
  owner_.scene().Retag(owner_, old);
  return *this;
}

}  // namespace engine
