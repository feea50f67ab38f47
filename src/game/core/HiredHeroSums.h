#pragma once
// The sums over the hired heroes that the HUD asks for every frame and the character at every
// tap: their hits, each as HeroProperties::GetDamageOfHero gives it, and their base damage, both
// added in hero order. They are worked out again only when the hero tables' write counts moved
// (HeroProperties::CountedChanges).
namespace game {

class HiredHeroSums {
 public:
  double hits = 0;
  double damage = 0;

  // The sums as the tables stand now: one kept object, worked out again in place when they moved.
  static const HiredHeroSums& Now();
};

}  // namespace game
