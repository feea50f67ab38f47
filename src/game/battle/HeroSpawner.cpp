#include "game/battle/HeroSpawner.h"

#include "game/battle/Hero.h"
#include "game/core/HeroProperties.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"
#include "platform/services/Services.h"

namespace game {

bool HeroSpawner::IsSkyHero(int hero) {
  switch (hero) {
    case 11: case 12: case 13: case 26: case 27: case 28:
      return true;
    default:
      return false;
  }
}

void HeroSpawner::SpawnHero() {
  for (int i = 0; i < HeroProperties::kHeroCount; ++i)
    if (HeroProperties::HeroUnlock[static_cast<size_t>(i)] != 0) Place(i, false);
}

void HeroSpawner::OnHeroUnlockListener(int HeroID) {
  if (!HeroProperties::IsHero(HeroID)) return;
  Place(HeroID, true);
}

Hero* HeroSpawner::Place(int hero, bool arriving) {
  engine::Scene& scene = *scene_;
  const engine::Template& figureTemplate = Heros[static_cast<size_t>(hero)];

  // Slots whose anchor has gone cannot hold anyone.
  std::erase_if(HeroListTransform, [](const engine::ObjectRef<>& s) { return !s; });
  std::erase_if(SkyListTransform, [](const engine::ObjectRef<>& s) { return !s; });

  if (!figureTemplate.build) {
    // No figure for this hero in the scene: still price its level and count its reached skills.
    HeroProperties::RefreshDamageAndPrice(hero);
    HeroProperties::ApplyReachedSkills(hero);
    return nullptr;
  }

  engine::GameObject& figure = scene.Instantiate(figureTemplate);
  Hero* h = figure.GetComponent<Hero>();
  const int kind = h ? h->TypeOfHero : hero;
  // At start the figure's own kind picks the list; an arriving hero goes by its id.
  std::vector<engine::ObjectRef<>>* list = IsSkyHero(arriving ? hero : kind) ? &SkyListTransform : &HeroListTransform;

  if (list->empty()) {
    // Nowhere to stand. Making the figure already priced its level and counted its reached
    // skills, so its next level does not cost nothing; it just does not fight.
    scene.Destroy(figure);
    return nullptr;
  }
  size_t m;
  if (arriving && hero == 0 && list == &HeroListTransform && HeroListTransform.size() > kFirstHeroSlot) {
    m = kFirstHeroSlot;
  } else {
    const int n = static_cast<int>(list->size());
    m = static_cast<size_t>(scene.hasServices() && scene.services().random ? scene.services().random->Range(0, n) : 0);
  }
  engine::GameObject* slot = (*list)[m].get();
  figure.SetParent(slot);
  figure.transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, slot->transform().localPosition().y));
  figure.transform().SetLocalEulerAngles(glm::vec3(0.0f));
  list->erase(list->begin() + static_cast<std::ptrdiff_t>(m));

  if (h) h->TransformEnemy = TransformEnemy;
  if (arriving && SpawnEffect) {
    engine::GameObject& fx = scene.Instantiate(*SpawnEffect, &figure);
    fx.transform().SetLocalPosition(glm::vec3(0.0f, 0.5f, 0.0f));
    fx.transform().SetLocalEulerAngles(glm::vec3(0.0f));
    scene.Destroy(fx, 0.4);
  }
  if (h) placed_.emplace_back(h);
  return h;
}

std::vector<Hero*> HeroSpawner::Placed() const {
  std::vector<Hero*> out;
  for (const auto& ref : placed_)
    if (Hero* h = ref.get()) out.push_back(h);
  return out;
}

}  // namespace game
