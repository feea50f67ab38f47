/*
 * Applies a sprite and a uniform width and height scale to the enemy.
 */
#include "game/battle/BossLook.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace game {

void BossLook::Dress(std::string_view sprite) {
  // With an empty name the old sprite stays, but the size still changes.
  if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>(); r && !sprite.empty()) r->sprite = sprite;
  transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

}  // namespace game
