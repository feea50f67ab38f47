#pragma once
#include <string_view>
#include <vector>

namespace frontend {

// Short sounds made from a name, no files: the name's words pick the kind (attack, click, coin,
// window open/close, level up, new scene, prize, hero voice), a trailing number varies the pitch.
// Mono float samples in -1..1.
struct SoundSynth {
  static constexpr int kRate = 44100;
  static std::vector<float> Effect(std::string_view name);
  // A quiet looping tune for the music source.
  static std::vector<float> Music(std::string_view name);
};

}  // namespace frontend
