#include "game/content/HeroTemplates.h"

#include <string>

#include "game/battle/BattleSeams.h"
#include "game/battle/Hero.h"
#include "game/battle/HeroSpawner.h"
#include "game/battle/ParticleBurst.h"
#include "game/battle/Projectile.h"
#include "game/battle/ProjectileUltimate.h"
#include "game/battle/UI_BtnHero.h"
#include "game/battle/Ultimate.h"
#include "game/content/BattleTemplates.h"
#include "game/content/ContentNodes.h"
#include "game/core/HeroProperties.h"
#include "game/screens/WindowsNewHero.h"
#include "platform/anim/FrameAnimation.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/input/Button.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

using content::Node;
using content::Sprite;
using engine::GameObject;
using engine::Template;

// Above the HUD's buttons, below the sliding panel (HudLayout's orders 30 and 45).
constexpr int kUnlockButtonOrder = 33;

std::string Id(int hero) { return std::to_string(hero); }
const std::string& Portrait(int hero) { return HeroProperties::HeroName[static_cast<size_t>(hero)]; }
// The figure's and the card's sprite: the portrait's name with the hero's kind, so the art can
// arm it for close or ranged fighting and still draw the same character as the portrait.
std::string Dressed(const char* family, int hero) {
  return std::string(family) + (HeroTemplates::IsMelee(hero) ? "melee_" : "ranged_") + Portrait(hero);
}

// Shots and ultimates listen only for the enemy (Projectile, ProjectileUltimate), so they touch
// nothing else: a volley touching one another would be a pair for every two in the air, and the
// contact step looks only at what some trigger may touch.
constexpr uint32_t kShotContacts = 1u << 1;

// Tweens move it; a collider takes part in contacts without a body.
void Trigger(GameObject& obj, float radius) {
  engine::Collider2D::AddCircle(obj, radius, true).SetContactFilter(kShotContacts, BattleTemplates::kEnemyContacts);
}

}  // namespace

bool HeroTemplates::IsMelee(int hero) {
  switch (hero) {
    case 1: case 2: case 3: case 4: case 10: case 17: case 25: case 29:
      return true;
    default:
      return false;
  }
}

bool HeroTemplates::HasUltimateTemplate(int hero) {
  switch (hero) {
    case 0: case 1: case 6: case 8: case 11: case 12: case 13: case 14: case 15: case 16: case 18: case 19:
    case 20: case 21: case 22: case 24: case 25: case 27: case 28:
      return true;
    default:
      return false;
  }
}

std::shared_ptr<const engine::ClipSet> HeroTemplates::Clips() {
  static const std::shared_ptr<const engine::ClipSet> clips = [] {
    auto set = std::make_shared<engine::ClipSet>();
    set->Add({"attack", 0.6f, {{"attack", 0.3f}}});
    set->Add({"ulti", 1.2f, {{"attack", 0.6f}}});
    set->Add({"dung im", 1.0f, {}});
    return set;
  }();
  return clips;
}

Template HeroTemplates::HitEffect() {
  return {"HeroHitEffect", [](GameObject& o) {
            Sprite(o, "fx_hit", {0.6f, 0.6f}, 30);
            o.AddComponent<ParticleBurst>(0.5);
          }};
}

Template HeroTemplates::ArrivalEffect() {
  return {"HeroSpawnEffect", [](GameObject& o) { Sprite(o, "fx_hero_spawn", {1.2f, 1.2f}, 25); }};
}

Template HeroTemplates::ShardEffect() {
  return {ProjectileUltimate::kShardEffect, [](GameObject& o) {
            Sprite(o, "fx_ice_shatter", {1.0f, 1.0f}, 30);
            o.AddComponent<ParticleBurst>(1.0);
          }};
}

Template HeroTemplates::Shot(int hero) {
  // Made once: a volley makes a dozen shots at a time.
  static const auto hit = std::make_shared<const Template>(HitEffect());
  return {"Projectile_" + Id(hero), [hero, sprite = "projectile_" + Id(hero)](GameObject& o) {
            Sprite(o, sprite, {0.4f, 0.4f}, 20);
            Trigger(o, 0.2f);
            auto& p = o.AddComponent<Projectile>();
            p.TypeOfProjectile = hero;
            p.Effect_Destroy = hit;
          }};
}

Template HeroTemplates::UltimateShot(int hero) {
  return {"ProjectileUltimate_" + Id(hero), [hero](GameObject& o) {
            Sprite(o, "ultimate_" + Id(hero), {1.0f, 1.0f}, 22);
            auto& u = o.AddComponent<ProjectileUltimate>();
            u.TypeOfProjectile = hero;
            if (hero == 0) {
              // Lightning: strikes on its frames rather than by touching.
              auto& anim = o.AddComponent<engine::FrameAnimation>();
              anim.frames = {"ultimate_0_1", "ultimate_0_2", "ultimate_0_3", "ultimate_0_4", "ultimate_0_5", "ultimate_0_6"};
              anim.fps = 12;
              anim.loop = false;
              anim.playOnAwake = false;  // its ultimate starts it
              anim.events = {{2, "hit"}};
              return;
            }
            if (hero == 1) o.transform().SetLocalRotationZ(15.0f);  // the ship comes in tilted
            // Flights that strike where they end, and pure effects, must not also strike on contact.
            const bool effectOnly = hero == 6 || hero == 13 || hero == 25;
            if (!effectOnly && ProjectileUltimate::EndOfFlightHit(hero) == ProjectileUltimate::EndHit::None)
              Trigger(o, 0.35f);
          }};
}

Template HeroTemplates::Hero(int hero) {
  return {"Hero_" + Id(hero), [hero](GameObject& o) {
            o.tag = "Hero";
            Sprite(o, Dressed("hero_", hero), {1.0f, 1.2f}, 10);
            auto& anim = o.AddComponent<engine::SkeletonAnimation>();
            anim.clips = Clips();
            auto& h = o.AddComponent<game::Hero>();
            h.TypeOfHero = hero;
            h.skeletonAnimation.Reset(&anim);
            h.StartAttack.Reset(&Node(o.scene(), "StartAttack", &o, {0.3f, 0.4f, 0.0f}, engine::Layers::Default));
            if (!IsMelee(hero)) h.Projectile = Shot(hero);
            if (HasUltimateTemplate(hero)) h.ProjectileUltimate = UltimateShot(hero);

            const char* badges[4] = {"BlueRank", "GreenRank", "PurpleRank", "OrangeRank"};
            const char* sprites[4] = {"ui_rank_blue", "ui_rank_green", "ui_rank_purple", "ui_rank_orange"};
            engine::ObjectRef<>* fields[4] = {&h.BlueRank, &h.GreenRank, &h.PurpleRank, &h.OrangeRank};
            for (int b = 0; b < 4; ++b) {
              GameObject& badge = Node(o.scene(), badges[b], &o, {-0.4f, -0.5f, 0.0f}, engine::Layers::Default);
              Sprite(badge, sprites[b], {0.3f, 0.3f}, 11);
              badge.SetActive(false);
              fields[b]->Reset(&badge);
            }

            GameObject& icon = Node(o.scene(), "IconUltimate", &o, {0.0f, 1.0f, 0.0f}, engine::Layers::Default);
            Sprite(icon, "ui_icon_ultimate", {0.6f, 0.6f}, 40);
            engine::Collider2D::AddBox(icon, {0.6f, 0.6f});
            icon.AddComponent<engine::Button>();
            icon.AddComponent<Ultimate>();
            icon.SetActive(false);
            h.IconUltimate.Reset(&icon);
          }};
}

Template HeroTemplates::NewHeroWindow() {
  return {kNewHeroWindow, [](GameObject& o) {
            o.layer = engine::Layers::UI;
            // The offer is modal: its shade takes the presses meant for what lies behind it.
            GameObject& shade = Node(o.scene(), "Shade", &o, {});
            Sprite(shade, "ui_dim", {7.2f, 12.8f}, 99).color = {0, 0, 0, 0.6f};
            engine::Collider2D::AddBox(shade, {7.2f, 12.8f});
            shade.AddComponent<engine::Button>();
            Sprite(o, "ui_window_new_hero", {5.0f, 6.0f}, 100);
            auto& w = o.AddComponent<WindowsNewHero>();
            for (int i = 0; i < HeroProperties::kHeroCount; ++i) {
              GameObject& picture = Node(o.scene(), "Hero_" + Id(i), &o, {0.0f, 0.5f, 0.0f});
              Sprite(picture, Dressed("card_", i), {3.0f, 3.5f}, 101);
              picture.SetActive(false);
              w.Heroes[static_cast<size_t>(i)].Reset(&picture);
            }
            GameObject& ok = Node(o.scene(), WindowsNewHero::kConfirmButton, &o, {0.0f, -2.3f, 0.0f});
            Sprite(ok, "ui_btn_green_normal", {2.0f, 0.7f}, 102);
            auto& label = ok.AddComponent<engine::Label>();
            label.text = "OK";
            label.sortingOrder = 103;
            engine::Collider2D::AddBox(ok, {2.0f, 0.7f});
            ok.AddComponent<engine::Button>();
          }};
}

Template HeroTemplates::UnlockButton() {
  return {"UI_BtnHero", [](GameObject& o) {
            o.layer = engine::Layers::UI;
            // On the battlefield, but drawn and pressed through the interface: below the panel.
            Sprite(o, "ui_btn_new_hero", {1.0f, 1.0f}, kUnlockButtonOrder);
            engine::Collider2D::AddBox(o, {1.0f, 1.0f});
            o.AddComponent<engine::Button>();
            auto& b = o.AddComponent<UI_BtnHero>();
            GameObject& icon = Node(o.scene(), "SpriteIcon", &o, {0.0f, 0.1f, 0.0f});
            b.SpriteIcon.Reset(&Sprite(icon, "", {0.7f, 0.7f}, kUnlockButtonOrder + 1));
            GameObject& name = Node(o.scene(), "TextHeroName", &o, {0.0f, -0.45f, 0.0f});
            auto& label = name.AddComponent<engine::Label>();
            label.sortingOrder = kUnlockButtonOrder + 2;
            b.TextHeroName.Reset(&label);
            b.UI_New_Hero = NewHeroWindow();
          }};
}

HeroTemplates::Slots HeroTemplates::BuildSlots(engine::Scene& scene, GameObject* parent) {
  Slots slots;
  // Ground: four rows of six below the enemy, clear of the window buttons on the left and of
  // the tap damage and DPS labels below; sky: one row above it, under the health bar. A figure
  // takes its slot's height as its depth, so the lower rows stand in front.
  for (int i = 0; i < kGroundSlots; ++i) {
    GameObject& s = scene.CreateObject("HeroSlot_" + Id(i), parent);
    s.transform().SetLocalPosition(
        {-2.1f + 0.88f * static_cast<float>(i % 6), -1.5f - 0.55f * static_cast<float>(i / 6), 0.0f});
    slots.ground.emplace_back(&s);
  }
  for (int i = 0; i < kSkySlots; ++i) {
    GameObject& s = scene.CreateObject("SkySlot_" + Id(i), parent);
    s.transform().SetLocalPosition({-2.2f + 0.88f * static_cast<float>(i), 2.45f + 0.25f * static_cast<float>(i % 2), 0.0f});
    slots.sky.emplace_back(&s);
  }
  return slots;
}

void HeroTemplates::Register(engine::Scene& scene) {
  scene.templates().Register(ShardEffect());
  scene.templates().Register(NewHeroWindow());
}

void HeroTemplates::SetUp(engine::Scene& scene, HeroSpawner& spawner, GameObject& enemyAnchor, GameObject* slotParent) {
  Register(scene);
  for (int i = 0; i < HeroProperties::kHeroCount; ++i) spawner.Heros[static_cast<size_t>(i)] = Hero(i);
  Slots slots = BuildSlots(scene, slotParent);
  spawner.HeroListTransform = std::move(slots.ground);
  spawner.SkyListTransform = std::move(slots.sky);
  spawner.SpawnEffect = ArrivalEffect();
  spawner.TransformEnemy.Reset(&enemyAnchor);
}

std::shared_ptr<HeroSpawner> HeroTemplates::Install(engine::Scene& scene, BattleSeams& seams, GameObject& enemyAnchor,
                                                    GameObject* slotParent) {
  auto spawner = std::make_shared<HeroSpawner>(scene);
  SetUp(scene, *spawner, enemyAnchor, slotParent);
  seams.spawnHero = [spawner] { spawner->SpawnHero(); };
  seams.onHeroUnlock = [spawner](int heroId) { spawner->OnHeroUnlockListener(heroId); };
  seams.spawnUnlockButton = [&scene](int heroId, glm::vec3 position) -> GameObject* {
    if (!HeroProperties::IsHero(heroId)) return nullptr;
    GameObject& button = scene.Instantiate(UnlockButton(), position, 0.0f);
    if (auto* b = button.GetComponent<UI_BtnHero>()) b->HeroID = heroId;
    return &button;
  };
  return spawner;
}

}  // namespace game
