#include "game/battle/Projectile.h"

#include "game/battle/Enemy.h"
#include "game/battle/ParticleBurst.h"
#include "game/core/HeroProperties.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

#include <cmath>

namespace game {

float Projectile::FlightDuration(glm::vec3 from, glm::vec3 to) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  return 0.25f * std::sqrt(dx * dx + dy * dy);
}

void Projectile::Start() {
  engine::GameObject* goal = target.get();
  if (!goal) {
    // Nothing to fly to: a shot without a target would hang in the air forever.
    scene().Destroy(gameObject());
    return;
  }
  const glm::vec3 s = transform().position();
  const glm::vec3 t = goal->transform().position();
  center = (s + t) / 2.0f;
  // The path starts from where the shot is; these are the points after it.
  std::vector<glm::vec3> points{(s + center) / 2.0f + glm::vec3(0, 0.5f, 0), center + glm::vec3(0, 0.65f, 0),
                                (t + center) / 2.0f + glm::vec3(0, 0.5f, 0), t};
  const float d = FlightDuration(s, t);
  engine::Tweens::Path(gameObject(), std::move(points), d, engine::PathType::CatmullRom, engine::PathMode::TopDown2D, 10)
      .SetLookAt(0.01f)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { OnComplete(); });
  scene().Destroy(gameObject(), d);
}

void Projectile::OnComplete() { scene().Destroy(gameObject()); }

void Projectile::OnTriggerEnter2D(engine::GameObject& other) {
  if (hit_ || other.tag != "Enemy") return;
  hit_ = true;  // one hit per shot, even while a lingering shot still overlaps
  if (auto* box = gameObject().GetComponent<engine::Collider2D>()) box->SetEnabled(false);
  engine::Tweens::Kill(gameObject());

  if (Enemy* enemy = other.GetComponent<Enemy>()) enemy->EnemyHit(2, HeroProperties::GetDamageOfHero(TypeOfProjectile));

  if (Effect_Destroy) {
    engine::GameObject& fx = scene().Instantiate(*Effect_Destroy, transform().position(), 0.0f);
    const auto* burst = fx.GetComponent<ParticleBurst>();
    scene().Destroy(fx, burst ? burst->duration : 0.0);
  }
  scene().Destroy(gameObject(), LingersAfterHit(TypeOfProjectile) ? kLingerAfterHit : 0.0);
}

}  // namespace game
