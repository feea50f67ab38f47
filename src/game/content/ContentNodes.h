#pragma once
// Building blocks of the scene content: objects with one sprite, label or button each.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/input/Button.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Layers.h"
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Scene.h"

namespace game::content {

// An object under `parent` (at the root when null); interface objects are the usual case.
inline engine::GameObject& Node(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                glm::vec3 local = {}, int layer = engine::Layers::UI) {
  engine::GameObject& obj = scene.CreateObject(name, parent);
  obj.layer = layer;
  obj.transform().SetLocalPosition(local);
  return obj;
}

inline engine::SpriteRenderer& Sprite(engine::GameObject& obj, const std::string& sprite, glm::vec2 size, int order) {
  auto& r = obj.AddComponent<engine::SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
  return r;
}

inline engine::Label& Text(engine::GameObject& obj, float px, int order, engine::Align align,
                           const std::string& text = {}) {
  auto& l = obj.AddComponent<engine::Label>();
  l.text = text;
  l.fontSize = px;
  l.align = align;
  l.richText = true;
  l.sortingOrder = order;
  return l;
}

// A pressable sprite: a Button with a box collider of the sprite's size.
inline engine::GameObject& Control(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                   glm::vec3 local, const std::string& sprite, glm::vec2 size, int order,
                                   std::function<void()> onClick) {
  engine::GameObject& obj = Node(scene, name, parent, local);
  Sprite(obj, sprite, size, order);
  engine::Collider2D::AddBox(obj, size);
  obj.AddComponent<engine::Button>().onClick = std::move(onClick);
  return obj;
}

// A control drawn by its own sprite (the released look) whose pressed look is a hidden child.
inline engine::GameObject& UpDownControl(engine::Scene& scene, const std::string& name, engine::GameObject* parent,
                                         glm::vec3 local, const std::string& sprite, glm::vec2 size, int order,
                                         std::function<void()> onClick) {
  engine::GameObject& obj = Control(scene, name, parent, local, sprite, size, order, std::move(onClick));
  Sprite(Node(scene, "Down", &obj), sprite, size, order).visible = false;
  return obj;
}

inline engine::SpriteRenderer* Look(engine::GameObject& obj) { return obj.GetComponent<engine::SpriteRenderer>(); }
inline engine::SpriteRenderer* PressedLook(engine::GameObject& button) {
  auto* down = button.FindChild("Down");
  return down ? down->GetComponent<engine::SpriteRenderer>() : nullptr;
}

// Calls fn on a component of an object that may be gone by the time the button is pressed.
template <class T, class F>
std::function<void()> On(T& target, F fn) {
  engine::ObjectRef<T> ref(target);
  return [ref, fn] {
    if (T* t = ref.get()) fn(*t);
  };
}

}  // namespace game::content
