#include "game/battle/HP.h"

#include "game/core/UltilG.h"
#include "platform/render/Label.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace {

constexpr float kSeconds = 1.0f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kGrownScale = 1.5f;
constexpr float kRise = 2.0f;

}  // namespace

void HP::Awake() {
  if (!TxtHP) TxtHP = gameObject().GetComponent<engine::Label>();
}

void HP::Start() {
  if (TxtHP) TxtHP->text = UltilG::DoubleConvert(fHP, 2);
  risen_ = transform().position() + glm::vec3(0.0f, kRise, 0.0f);
  // One clock for the whole look, which is what four joined tweens (grow to 1.5 in 0.5 s, rise
  // linearly, shrink to 1 and fade with InBack in 1 s, in that order) would write.
  engine::Tweens::Value(gameObject(), 0.0f, 1.0f, kSeconds, [this](float f) { Show(f); })
      .SetEase(engine::Ease::Linear)
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

void HP::Show(float f) {
  using engine::Ease;
  using engine::EaseValue;
  using engine::Mix;
  engine::Transform& t = transform();
  if (!shown_) {
    shown_ = true;
    // Each part reads its start when it first moves, after the parts before it wrote. The
    // shrink starts from the first frame's grown scale and writes after the grow, so the grow
    // is never seen after that frame.
    startScale_ = Mix(t.localScale(), glm::vec3(kGrownScale), EaseValue(Ease::OutQuad, f * (kSeconds / kGrowSeconds)));
    startPosition_ = t.position();
    look_ = gameObject().GetComponent<engine::Renderer>();
    startAlpha_ = look_ ? look_->color.a : 0.0f;
  }
  t.SetPosition(Mix(startPosition_, risen_, EaseValue(Ease::Linear, f)));
  t.SetLocalScale(Mix(startScale_, glm::vec3(1.0f), EaseValue(Ease::OutQuad, f)));
  if (look_) look_->color.a = Mix(startAlpha_, 0.0f, EaseValue(Ease::InBack, f));
}

}  // namespace game
