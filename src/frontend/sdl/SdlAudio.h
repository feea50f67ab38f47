#pragma once
#include "platform/services/Audio.h"

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace frontend {

// Sound through SDL audio: each effect is synthesised once by name and mixed from a pool of
// voices; one looping music source that keeps its place while muted. With no audio device it
// stays silent and says so once (ok() is false); it never stops the game.
class SdlAudio : public engine::Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool ok() const { return device_ != 0; }

  void PlaySound(std::string_view name) override;
  void PlayMusic(std::string_view name, bool loop = true) override;
  void StopMusic() override;
  void SetMusicMuted(bool muted) override;
  bool MusicMuted() const override { return musicMuted_; }

  // Effects sounding now (for tests and the pool's cap).
  int activeVoices() const;
  static constexpr int kMaxVoices = 16;

 private:
  using Samples = std::shared_ptr<const std::vector<float>>;
  struct Voice {
    Samples samples;
    size_t pos = 0;
  };
  static void Callback(void* self, Uint8* stream, int len);
  void Mix(float* out, int frames);
  Samples Effect(std::string_view name);

  SDL_AudioDeviceID device_ = 0;
  bool subsystem_ = false;
  std::map<std::string, Samples, std::less<>> effects_;
  std::vector<Voice> voices_;  // guarded by the device lock
  Voice music_;
  bool musicLoop_ = true;
  bool musicMuted_ = false;
};

}  // namespace frontend
