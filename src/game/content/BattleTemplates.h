#pragma once
// The battle's objects as an editor would have made them: enemies, the tapping character and
// its clone, effects and banners. Sprite and clip names used here (invented where the game's
// design names none):
//   enemies     "enemy_chest" (a chest, TypeOfEnemy 0), "enemy_goblin", "enemy_ogre", "enemy_wraith";
//               clips "bi danh" (hit, once) and "binh thuong" (idle, looping); as a boss
//               "boss_<kind>" ("boss_chest" ...), as a special fight's boss "boss_special_<kind>"
//   character   "player_knight", clone "player_shadow"; clips "dung im", "attack_1".."attack_4"
//               (event "attack"); blade "fx_air_blade" with clips "kiem 1".."kiem 4"
//   effects     "fx_tap", "fx_smoke", "fx_level_up", auras "fx_aura_blue", "fx_aura_red",
//               "fx_aura_yellow"
//   banners     "banner_boss", "banner_new_scene", "banner_special_win", "banner_special_lose",
//               "banner_special_intro"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace engine {
class ClipSet;
class GameObject;
class Label;
}  // namespace engine

namespace game {

struct BattleTemplates {
  // Enemy kinds in the order the boss panel names them; entry 0 is the chest.
  static std::vector<engine::Template> Enemies();
  // The tapping character; the clone attacks only from its skill and never on taps.
  static engine::Template Character(bool clone);
  static engine::Template AirBlade();
  static engine::Template Effect(const char* name, const char* sprite, double seconds, float size);
  // A band with its text above it, gone after 2 s.
  static engine::Template Banner(const char* name, const char* sprite, const char* text);
  // The text of a banner, drawn above its band.
  static engine::Label& BannerText(engine::GameObject& band, const std::string& text);
  static constexpr int kBannerOrder = 50;
  // The enemies' contact category: the only one shots and ultimates touch.
  static constexpr uint32_t kEnemyContacts = 1u << 2;

  static std::shared_ptr<const engine::ClipSet> EnemyClips();
  static std::shared_ptr<const engine::ClipSet> CharacterClips();
  static std::shared_ptr<const engine::ClipSet> BladeClips();
};

}  // namespace game
