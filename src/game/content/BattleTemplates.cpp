/*
 * Describes the battle's objects as templates: a name and a function that fits out a fresh object
 * when it is spawned. Enemies and characters share AddFigure for sprite, skeleton and idle clip,
 * while blades, effects and banners are simpler. The clip sets are built once and shared by all
 * figures of a kind. The draw orders fit together: auras at -1, figures at 0, blades at 5, effects
 * at 6, and banners at 50 with their text at 51.
 */
#include "game/content/BattleTemplates.h"

#include "game/battle/BossLook.h"
#include "game/battle/Enemy.h"
#include "game/battle/Player.h"
#include "game/content/ContentNodes.h"
#include "game/content/PickupTemplates.h"
#include "game/content/TimedDestroy.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"

namespace game {

namespace {

// Fills a set that can still be changed and returns it as const, so the users who share it can
// only read it.
std::shared_ptr<const engine::ClipSet> MakeClips(std::vector<engine::AnimationClip> clips) {
  auto set = std::make_shared<engine::ClipSet>();
  for (auto& c : clips) set->Add(std::move(c));
  return set;
}

// A null idle leaves the skeleton without a running clip. The clips must be set before the idle
// starts, since it is named from that set.
void AddFigure(engine::GameObject& obj, const char* sprite, glm::vec2 size, std::shared_ptr<const engine::ClipSet> clips,
               const char* idle) {
  // With the pivot at the bottom edge, an object's position is its ground line, so figures of
  // different heights stand level at the same anchor.
  content::Sprite(obj, sprite, size, 0).pivot = {0.5f, 0.0f};  // stands on its feet
  auto& anim = obj.AddComponent<engine::SkeletonAnimation>();
  anim.clips = std::move(clips);
  if (idle) anim.SetAnimation(0, idle, true);
}

// One row per kind. The type equals the row's index, from 0 to 3, and the boss panel picks kinds
// by such numbers, so new rows belong at the end.
struct EnemyKind {
  const char* name;
  const char* sprite;
  int type;
  glm::vec2 size;
  const char* bossSprite;     // as the tenth wave
  const char* specialSprite;  // as a special fight's boss
};
constexpr EnemyKind kEnemyKinds[] = {
    {"EnemyChest", "enemy_chest", 0, {1.8f, 1.6f}, "boss_chest", "boss_special_chest"},
    {"EnemyGoblin", "enemy_goblin", 1, {2.0f, 2.4f}, "boss_goblin", "boss_special_goblin"},
    {"EnemyOgre", "enemy_ogre", 2, {2.6f, 3.0f}, "boss_ogre", "boss_special_ogre"},
    {"EnemyWraith", "enemy_wraith", 3, {2.2f, 2.8f}, "boss_wraith", "boss_special_wraith"},
};

}  // namespace

std::shared_ptr<const engine::ClipSet> BattleTemplates::EnemyClips() {
  static const auto clips = MakeClips({{Enemy::kHitAnimation, 0.3f, {}}, {Enemy::kIdleAnimation, 1.2f, {}}});
  return clips;
}

// Each attack clip carries an "attack" event before its end: at 0.1 of 0.3 for the first three, at
// 0.12 of 0.35 for the fourth. The blow can thus land within the swing; a clip without the event
// would give no such signal.
std::shared_ptr<const engine::ClipSet> BattleTemplates::CharacterClips() {
  static const auto clips = MakeClips({{"dung im", 1.0f, {}},
                                       {"attack_1", 0.3f, {{"attack", 0.1f}}},
                                       {"attack_2", 0.3f, {{"attack", 0.1f}}},
                                       {"attack_3", 0.3f, {{"attack", 0.1f}}},
                                       {"attack_4", 0.35f, {{"attack", 0.12f}}}});
  return clips;
}

std::shared_ptr<const engine::ClipSet> BattleTemplates::BladeClips() {
  static const auto clips = MakeClips({{"kiem 1", 0.4f, {}}, {"kiem 2", 0.4f, {}}, {"kiem 3", 0.4f, {}}, {"kiem 4", 0.4f, {}}});
  return clips;
}

std::vector<engine::Template> BattleTemplates::Enemies() {
  std::vector<engine::Template> out;
  for (const EnemyKind& kind : kEnemyKinds) {
    // The row is captured by value, so each template keeps its own copy; the texts it points to
    // are literals and live as long as the program.
    out.push_back({kind.name, [kind](engine::GameObject& obj) {
                     obj.tag = Enemy::kTag;
                     // The figure rises from its origin, so the box below is lifted by half the
                     // height: the ogre, 3.0 high, gets its centre at 1.5 and is covered from 0 to
                     // 3.0.
                     AddFigure(obj, kind.sprite, kind.size, EnemyClips(), Enemy::kIdleAnimation);
                     // Hit by projectiles; taps pass through to the battlefield.
                     engine::Collider2D::AddBox(obj, kind.size, false, {0.0f, kind.size.y / 2})
                         .SetContactFilter(kEnemyContacts, ~0u);
                     auto& enemy = obj.AddComponent<Enemy>();
                     enemy.TypeOfEnemy = kind.type;
                     enemy.HP_1 = PickupTemplates::kTapNumber;
                     enemy.HP_2 = PickupTemplates::kHeroNumber;
                     // Carries both boss pictures on every enemy, so one template serves as a
                     // common enemy, a wave boss and a special boss.
                     auto& boss = obj.AddComponent<BossLook>();
                     boss.bossSprite = kind.bossSprite;
                     boss.specialSprite = kind.specialSprite;
                   }});
  }
  return out;
}

// Has the blade clips but starts none; the spawner chooses which one to play.
engine::Template BattleTemplates::AirBlade() {
  return {"AirBlade", [](engine::GameObject& obj) {
            content::Sprite(obj, "fx_air_blade", {1.6f, 0.8f}, 5);
            obj.AddComponent<engine::SkeletonAnimation>().clips = BladeClips();
          }};
}

engine::Template BattleTemplates::Effect(const char* name, const char* sprite, double seconds, float size) {
  // Only the pointer to the sprite name is captured, so the caller must pass text that outlives
  // the template, such as a literal.
  return {name, [sprite, seconds, size](engine::GameObject& obj) {
            content::Sprite(obj, sprite, {size, size}, 6);
            obj.AddComponent<TimedDestroy>(seconds);
          }};
}

engine::Template BattleTemplates::Banner(const char* name, const char* sprite, const char* text) {
  return {name, [sprite, text](engine::GameObject& obj) {
            // On the interface layer the banner is drawn by the interface camera, over the
            // battlefield.
            obj.layer = engine::Layers::UI;
            obj.transform().SetLocalPosition({0.0f, 1.5f, 0.0f});
            content::Sprite(obj, sprite, {6.0f, 1.6f}, kBannerOrder);
            BannerText(obj, text);
            obj.AddComponent<TimedDestroy>(2.0);
          }};
}

// Takes any band object, so a text can also be put on a band that Banner did not make. The label
// is returned for further changes.
engine::Label& BattleTemplates::BannerText(engine::GameObject& band, const std::string& text) {
  engine::Label& label =
      content::Text(content::Node(band.scene(), "Text", &band), 44, kBannerOrder + 1, engine::Align::Center, text);
  label.font = "font_freeze";
  return label;
}

// Builds the character and its clone from the same code. They differ in name, sprite and tap
// handling, and only the main character goes on to get a clone template, effects and auras.
engine::Template BattleTemplates::Character(bool clone) {
  return {clone ? "PlayerClone" : "Player", [clone](engine::GameObject& obj) {
            obj.name = clone ? "PlayerClone" : "Player";
            AddFigure(obj, clone ? "player_shadow" : "player_knight", {1.6f, 2.2f}, CharacterClips(), "dung im");
            auto& player = obj.AddComponent<Player>();
            player.handlesTaps = !clone;
            player.AirBlade = AirBlade();
            // The clone stops here, so it has no clone template of its own and its effect and aura
            // fields keep their defaults.
            if (clone) return;
            player.PlayerClone = Character(true);
            player.TapEffect = Effect("TapEffect", "fx_tap", 0.3, 0.8f);
            player.BuffLevel = Effect("BuffLevel", "fx_level_up", 0.55, 1.6f);
            struct Aura {
              const char* name;
              const char* sprite;
              // A pointer to the member of Player that receives the aura, so one loop can fill
              // three different fields.
              engine::ObjectRef<> Player::*slot;
            };
            const Aura auras[] = {{"BuffBlue", "fx_aura_blue", &Player::BuffBlue},
                                  {"BuffRed", "fx_aura_red", &Player::BuffRed},
                                  {"BuffYellow", "fx_aura_yellow", &Player::BuffYellow}};
            for (const Aura& a : auras) {
              // The layer is given because Node would otherwise choose the interface layer, and
              // the aura belongs to the battlefield with its figure.
              engine::GameObject& aura = content::Node(obj.scene(), a.name, &obj, {}, engine::Layers::Default);
              content::Sprite(aura, a.sprite, {2.4f, 2.4f}, -1);
              // Auras start hidden and are shown by activating the object kept in the player's
              // field.
              aura.SetActive(false);
              // Reads as player.*(a.slot), since the dot binds tighter than the member pointer:
              // the first pass sets player.BuffBlue.
              player.*a.slot = aura;
            }
          }};
}

}  // namespace game
