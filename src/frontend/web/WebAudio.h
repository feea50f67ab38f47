#pragma once
#include "platform/services/Audio.h"

#include <map>
#include <string>
#include <string_view>

namespace frontend::web {

// Sound through Web Audio, from the same synthesised effects and tune as the desktop. Each name
// is made once, on its first play. The page starts the audio context on the first touch (a
// browser allows no sound before it); plays before that are silent.
class WebAudio : public engine::Audio {
 public:
  void PlaySound(std::string_view name) override;
  void PlayMusic(std::string_view name, bool loop = true) override;
  void StopMusic() override;
  void SetMusicMuted(bool muted) override;
  bool MusicMuted() const override { return muted_; }

 private:
  int SoundId(std::string_view name, bool music);

  std::map<std::string, int, std::less<>> ids_;
  bool muted_ = false;
};

}  // namespace frontend::web
