#pragma once
// The one way a sound effect is played: silent while sound is off (GameVariables::Audio != 1),
// and the music muted with it. One instance lives for the whole run; a second copy removes
// itself.
#include <array>
#include <string_view>

#include "platform/scene/Component.h"

namespace game {

class AudioController : public engine::Component {
 public:
  // The sound table.
  static constexpr std::array<const char*, 5> effect_player_attack{"effect_player_attack_1", "effect_player_attack_2",
                                                                   "effect_player_attack_3", "effect_player_attack_4",
                                                                   "effect_player_attack_5"};
  // A hero's voice as it fires its ultimate, by hero id.
  static constexpr std::array<const char*, 30> voice_skill{"voice_skill_1", "voice_skill_2", "voice_skill_3", "voice_skill_4", "voice_skill_5", "voice_skill_6", "voice_skill_7", "voice_skill_8", "voice_skill_9", "voice_skill_10", "voice_skill_11", "voice_skill_12", "voice_skill_13", "voice_skill_14", "voice_skill_15", "voice_skill_16", "voice_skill_17", "voice_skill_18", "voice_skill_19", "voice_skill_20", "voice_skill_21", "voice_skill_22", "voice_skill_23", "voice_skill_24", "voice_skill_25", "voice_skill_26", "voice_skill_27", "voice_skill_28", "voice_skill_29", "voice_skill_30"};
  static constexpr const char* effect_click_btn = "effect_click_btn";
  static constexpr const char* effect_get_item = "effect_get_item";
  static constexpr const char* effect_gold_drop = "effect_gold_drop";
  static constexpr const char* effect_open_windows = "effect_open_windows";
  static constexpr const char* effect_close_windows = "effect_close_windows";
  static constexpr const char* effect_hero_upgrade = "effect_hero_upgrade";
  static constexpr const char* effect_unlock_scene = "effect_unlock_scene";
  static constexpr const char* effect_many_gold = "effect_many_gold";
  static constexpr const char* effect_hero_hire = "effect_hero_hire";
  static constexpr const char* effect_skill = "effect_skill";

  // The living instance, or nullptr before one has been made (sounds are then not played).
  static AudioController* Instance;

  ~AudioController() override;
  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

  void PlayAudio(std::string_view sound);
  // PlayAudio on the instance, when there is one.
  static void Play(std::string_view sound);
};

}  // namespace game
