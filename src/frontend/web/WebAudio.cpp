/*
 * Synthesises a sound on its first play, hands the samples to the page under a number, and
 * afterwards plays it by that number alone. Muting is remembered here as well as passed on, so
 * MusicMuted can answer without asking the page.
 */
#include "frontend/web/WebAudio.h"

#include "frontend/art/SoundSynth.h"
#include "frontend/web/WebBridge.h"

#include <vector>

namespace frontend::web {

int WebAudio::SoundId(std::string_view name, bool music) {
  // The prefix keeps an effect and a tune of the same name apart.
  const std::string key = (music ? "music:" : "effect:") + std::string(name);
  if (auto it = ids_.find(key); it != ids_.end()) return it->second;
  const std::vector<float> samples = music ? SoundSynth::Music(name) : SoundSynth::Effect(name);
  // The count before insertion is the next free id: 0, 1, 2. A name without samples keeps its id
  // but creates no sound, so playing it does nothing.
  const int id = static_cast<int>(ids_.size());
  ids_.emplace(key, id);
  if (!samples.empty()) CreateSound(id, samples.data(), static_cast<int>(samples.size()), SoundSynth::kRate);
  return id;
}

void WebAudio::PlaySound(std::string_view name) { web::PlaySound(SoundId(name, false)); }

void WebAudio::PlayMusic(std::string_view name, bool loop) { web::PlayMusic(SoundId(name, true), loop); }

void WebAudio::StopMusic() { web::StopMusic(); }

void WebAudio::SetMusicMuted(bool muted) {
  muted_ = muted;
  web::SetMusicMuted(muted);
}

}  // namespace frontend::web
