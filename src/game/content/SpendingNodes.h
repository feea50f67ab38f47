/*
 * Small inline helpers that each create a child object on the UI layer and attach one drawable to
 * it. Node makes the object, Sprite and Text add a renderer or label to it, and ButtonNode builds
 * on Sprite to add a collider, a click handler and a hidden pressed look. Look and PressedLook
 * later fetch the two renderers of such a button.
 */
#pragma once
// Building blocks of the spending screens' layouts: interface objects with one sprite, label or
// button each.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "platform/input/Button.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace game::spending {

// The scene is taken from the parent, so a parent is required and the child always lands in the
// same scene.
inline engine::GameObject& Node(engine::GameObject& parent, const std::string& name, glm::vec3 local) {
  engine::GameObject& obj = parent.scene().CreateObject(name, &parent);
  obj.layer = engine::Layers::UI;
  obj.transform().localPosition = local;
  return obj;
}

// Returns the renderer, not the object; callers that need the object go through gameObject(), as
// ButtonNode does.
inline engine::SpriteRenderer& Sprite(engine::GameObject& parent, const std::string& name, glm::vec3 local,
                                      const std::string& sprite, glm::vec2 size, int order) {
  auto& r = Node(parent, name, local).AddComponent<engine::SpriteRenderer>();
  r.sprite = sprite;
  r.size = size;
  r.sortingOrder = order;
  return r;
}

inline engine::Label& Text(engine::GameObject& parent, const std::string& name, glm::vec3 local, float px,
                           int order, engine::Align align = engine::Align::Left, const std::string& text = {}) {
  auto& l = Node(parent, name, local).AddComponent<engine::Label>();
  l.text = text;
  l.fontSize = px;
  l.align = align;
  // Rich text is on for each label made here, so angle-bracket tags in the text are read as
  // markup.
  l.richText = true;
  l.sortingOrder = order;
  return l;
}

// A button drawn by its own sprite (the released look); its pressed look is a hidden child.
inline engine::GameObject& ButtonNode(engine::GameObject& parent, const std::string& name, glm::vec3 local,
                                      const std::string& sprite, glm::vec2 size, int order,
                                      std::function<void()> onClick) {
  // The collider has the size of the sprite, so the touch area matches what is drawn.
  engine::GameObject& obj = Sprite(parent, name, local, sprite, size, order).gameObject();
  engine::Collider2D::AddBox(obj, size);
  obj.AddComponent<engine::Button>().onClick = std::move(onClick);
  // The pressed look starts with the same art and order and is hidden by its visible flag; the
  // object itself stays active.
  auto& down = Sprite(obj, "Down", {}, sprite, size, order);
  down.visible = false;
  return obj;
}

inline engine::SpriteRenderer* Look(engine::GameObject& obj) { return obj.GetComponent<engine::SpriteRenderer>(); }
inline engine::SpriteRenderer* PressedLook(engine::GameObject& button) {
  // Depends on the child name "Down" given in ButtonNode. An object without that child yields
  // null, so callers must allow for it.
  auto* down = button.FindChild("Down");
  return down ? down->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace game::spending
