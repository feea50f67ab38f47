#pragma once
// The sums over the hired heroes that the HUD asks for every frame and the character at every
// tap: their hits, each as HeroProperties::GetDamageOfHero gives it, and their base damage, both
// added in hero order. They are worked out again only when one of the five tables they read
// changed, bit for bit: comparing the tables costs a fraction of walking the heroes.
namespace game {

class HiredHeroSums {
 public:
  static double Hits();
  static double Damage();
};

}  // namespace game
