#pragma once
// The pick-ups and floating numbers, as templates loadable by name from scene.templates():
//   "Coin"         a currency pick-up; set Coin::id (0 Jewel, 1 Gold, 2 Diamond), TransTarget
//                  and one amount right after spawning
//   "Soul"         a hero soul; set Soul::ID, Number and Target
//   "HP"           the floating number of a tap (Enemy::HP_1); set HP::fHP
//   "HP_Hero"      the same for a hero's hit, shot or ultimate (Enemy::HP_2), in its own look
//   "SoulMessage"  the "+N Name Soul" message a paid soul shows
// Sprites: "pickup_diamond", "pickup_gold", "pickup_crystal" (coins by id, see Coin::kSprites),
// a soul wears its hero's soul sprite (HeroProperties::SoulName); the message shows the same.
// Bodies: no gravity and some drag, so a thrown pick-up slides out and comes to rest where
// the player can see it instead of falling off the screen. No colliders: nothing touches them.
namespace engine {
class Scene;
}

namespace game {

class PickupTemplates {
 public:
  PickupTemplates() = delete;

  static constexpr float kBodyDrag = 3.0f;  // per second
  static constexpr int kPickupSortingOrder = 20;  // in front of the enemy
  static constexpr int kNumberSortingOrder = 30;  // in front of the pick-ups
  static constexpr const char* kTapNumber = "HP";
  static constexpr const char* kHeroNumber = "HP_Hero";

  static void Register(engine::Scene& scene);
};

// Registers the five templates in scene.templates().
inline void RegisterPickupTemplates(engine::Scene& scene) { PickupTemplates::Register(scene); }

}  // namespace game
