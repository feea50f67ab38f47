#pragma once
// Puts hero figures on the battlefield's slots: every unlocked hero when the battle starts, and
// one hero when it is unlocked during play. The battle controller owns one and forwards to it.
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {
class Scene;
}

namespace game {

class Hero;

class HeroSpawner {
 public:
  static constexpr int kFirstHeroSlot = 20;  // where hero 0 arrives on a fresh field

  explicit HeroSpawner(engine::Scene& scene) : scene_(&scene) {}

  std::array<engine::Template, 30> Heros;          // figure of each hero, by id
  std::vector<engine::ObjectRef<>> HeroListTransform;  // free ground slots; a used one is removed
  std::vector<engine::ObjectRef<>> SkyListTransform;   // free sky slots; the same
  std::optional<engine::Template> SpawnEffect;      // arrival effect
  engine::ObjectRef<> TransformEnemy;               // the enemy anchor the heroes attack

  static bool IsSkyHero(int hero);

  // Every unlocked hero, in id order, each on a random free slot of its list.
  void SpawnHero();
  // The newly unlocked hero, with the arrival effect; hero 0 takes the first-hero slot.
  void OnHeroUnlockListener(int HeroID);

  // The figures placed so far (live ones).
  std::vector<Hero*> Placed() const;

 private:
  Hero* Place(int hero, bool arriving);
  engine::Scene* scene_;
  std::vector<engine::ObjectRef<Hero>> placed_;
};

}  // namespace game
