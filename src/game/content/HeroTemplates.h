#pragma once
// The hero content of the battle scene: the 30 hero figures with their shots and ultimates, the
// slots they stand on, the arrival effect, the unlock button and the new-hero window. A hero's
// figure is "hero_<kind>_<portrait>" and its card "card_<kind>_<portrait>", kind "melee" or
// "ranged", portrait its HeroProperties::HeroName.
#include "platform/scene/ObjectRef.h"
#include "platform/scene/Template.h"

#include <memory>
#include <vector>

namespace engine {
class ClipSet;
class Scene;
class GameObject;
}  // namespace engine

namespace game {

class HeroSpawner;
struct BattleSeams;

struct HeroTemplates {
  static constexpr int kGroundSlots = 24;
  static constexpr int kSkySlots = 6;
  static constexpr const char* kNewHeroWindow = "UI_New_Hero";

  // Melee heroes hit the enemy themselves and have no shot.
  static bool IsMelee(int hero);
  // Heroes whose ultimate spawns objects; the others strike, dash or do nothing by themselves.
  static bool HasUltimateTemplate(int hero);

  // "attack", "ulti" (each with its "attack" event) and the idle "dung im", shared by all heroes.
  static std::shared_ptr<const engine::ClipSet> Clips();

  static engine::Template Hero(int hero);
  static engine::Template Shot(int hero);
  static engine::Template UltimateShot(int hero);
  static engine::Template HitEffect();
  static engine::Template ArrivalEffect();
  static engine::Template ShardEffect();  // loadable by name
  static engine::Template NewHeroWindow();
  static engine::Template UnlockButton();

  struct Slots {
    std::vector<engine::ObjectRef<>> ground, sky;
  };
  // Slot anchors under `parent`, left to right and front to back.
  static Slots BuildSlots(engine::Scene& scene, engine::GameObject* parent = nullptr);

  // Puts the effects and the window in the scene's templates, so they load by name.
  static void Register(engine::Scene& scene);
  // Everything a spawner needs: the figures, fresh slots, the arrival effect and the anchor.
  static void SetUp(engine::Scene& scene, HeroSpawner& spawner, engine::GameObject& enemyAnchor,
                    engine::GameObject* slotParent = nullptr);
  // Fills the battle controller's hero seams (placing at start, placing on unlock, the unlock
  // button) with a spawner set up as above; the seams keep it alive. Returns it for inspection.
  static std::shared_ptr<HeroSpawner> Install(engine::Scene& scene, BattleSeams& seams, engine::GameObject& enemyAnchor,
                                              engine::GameObject* slotParent = nullptr);
};

}  // namespace game
