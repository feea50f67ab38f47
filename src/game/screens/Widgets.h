#pragma once
// Small writes the panels make every frame on parts they hold by handle. A part that is gone
// (or was never set up) is skipped: a panel with missing art still works.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/NumberText.h"

namespace game::widgets {

// World-space font sizes of the layouts are in tenths of a world unit; labels take pixels.
constexpr float kFontPixels = engine::Label::kPixelsPerUnit / 10.0f;

inline void SetText(const engine::ObjectRef<engine::Label>& ref, std::string_view text) {
  if (auto* l = ref.get(); l && l->text != text) l->text = text;
}

inline void SetSprite(const engine::ObjectRef<engine::SpriteRenderer>& ref, std::string_view sprite) {
  if (auto* s = ref.get(); s && s->sprite != sprite) s->sprite = sprite;
}

inline void SetColor(const engine::ObjectRef<engine::Label>& ref, engine::Color c) {
  if (auto* l = ref.get()) l->color = c;
}

template <class T>
void Show(const engine::ObjectRef<T>& ref, bool on) {
  if (T* t = ref.get()) {
    engine::GameObject* obj;
    if constexpr (std::is_same_v<T, engine::GameObject>) obj = t;
    else obj = &t->gameObject();
    if (obj->activeSelf() != on) obj->SetActive(on);
  }
}

// Numbers as plain text, shortest form that reads back the same: 5, 0.4, 1.5, 12900.
inline std::string Plain(double v) { return engine::NumberText::Shortest(v); }
inline std::string Plain(float v) { return engine::NumberText::Shortest(v); }

}  // namespace game::widgets
