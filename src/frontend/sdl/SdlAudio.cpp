/*
 * Plays synthesised sound through SDL by passing sample buffers from the calling thread to the
 * audio thread. PlaySound and PlayMusic prepare the samples first, then take the device lock just
 * long enough to put them in voices_ or music_. SDL runs Callback with that lock held, and Mix
 * adds the buffers up there and advances their positions. The effect cache is used outside the
 * lock and never by the mixer.
 */
#include "frontend/sdl/SdlAudio.h"

#include "frontend/art/SoundSynth.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace frontend {

namespace {
// Holds the device lock for a scope; a no-op without a device.
struct Lock {
  SDL_AudioDeviceID d;
  explicit Lock(SDL_AudioDeviceID dev) : d(dev) {
    if (d) SDL_LockAudioDevice(d);
  }
  ~Lock() {
    if (d) SDL_UnlockAudioDevice(d);
  }
};
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "tenfold: no sound (%s)\n", SDL_GetError());
    return;
  }
  subsystem_ = true;
  SDL_AudioSpec want{}, have{};
  want.freq = SoundSynth::kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  // With no allowed changes SDL converts to the hardware's format itself, so Mix can rely on mono
  // floats at kRate.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (!device_) {
    std::fprintf(stderr, "tenfold: no sound (%s)\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  // Closing the device ends the callbacks before the voices they read are destroyed.
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Samples SdlAudio::Effect(std::string_view name) {
  if (auto it = effects_.find(name); it != effects_.end()) return it->second;
  auto made = std::make_shared<const std::vector<float>>(SoundSynth::Effect(name));
  effects_.emplace(std::string(name), made);
  return made;
}

void SdlAudio::PlaySound(std::string_view name) {
  if (!device_ || name.empty()) return;
  Samples s = Effect(name);
  Lock lock(device_);
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());  // the oldest gives way
  voices_.push_back({std::move(s), 0});
}

void SdlAudio::PlayMusic(std::string_view name, bool loop) {
  if (!device_) return;
  // The tune is synthesised anew at each call, before locking, so the callback does not wait for
  // it.
  auto tune = std::make_shared<const std::vector<float>>(SoundSynth::Music(name));
  Lock lock(device_);
  music_ = {std::move(tune), 0};
  musicLoop_ = loop;
}

void SdlAudio::StopMusic() {
  Lock lock(device_);
  music_ = {};
}

void SdlAudio::SetMusicMuted(bool muted) {
  Lock lock(device_);
  musicMuted_ = muted;
}

int SdlAudio::activeVoices() const {
  Lock lock(device_);
  return static_cast<int>(voices_.size());
}

void SdlAudio::Callback(void* self, Uint8* stream, int len) {
  std::memset(stream, 0, static_cast<size_t>(len));
  static_cast<SdlAudio*>(self)->Mix(reinterpret_cast<float*>(stream), len / static_cast<int>(sizeof(float)));
}

void SdlAudio::Mix(float* out, int frames) {
  for (Voice& v : voices_) {
    const auto& s = *v.samples;
    for (int i = 0; i < frames && v.pos < s.size(); ++i) out[i] += s[v.pos++] * 0.6f;
  }
  std::erase_if(voices_, [](const Voice& v) { return v.pos >= v.samples->size(); });
  if (music_.samples && !music_.samples->empty()) {
    const auto& s = *music_.samples;
    for (int i = 0; i < frames; ++i) {
      // The wrap is tested per sample, so a loop has no gap: a tune of 1000 samples fills a
      // 1024-frame block with all 1000 and then its first 24.
      if (music_.pos >= s.size()) {
        if (!musicLoop_) {
          music_ = {};
          break;
        }
        music_.pos = 0;
      }
      const float v = s[music_.pos++];
      if (!musicMuted_) out[i] += v;  // muted, it runs on silently
    }
  }
  // Voices can add up past full scale: two effects at 1.0 give 1.2, which is cut to 1.0.
  for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace frontend
