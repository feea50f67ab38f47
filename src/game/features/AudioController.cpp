/*
 * Plays sound effects and keeps the music's mute state in step with GameVariables::Audio. Callers
 * go through the static Play, which forwards to the one registered instance. That instance also
 * polls the setting in Update, so code that changes the setting need not notify anyone.
 */
#include "game/features/AudioController.h"

#include "game/core/GameVariables.h"
#include "platform/scene/Scene.h"
#include "platform/services/Audio.h"
#include "platform/services/Services.h"

namespace game {

AudioController* AudioController::Instance = nullptr;

namespace {
engine::Audio* AudioOf(const engine::Component& c) {
  engine::Scene& scene = c.scene();
  return scene.hasServices() ? scene.services().audio : nullptr;
}
}  // namespace

// A scene torn down without notifications must not leave the instance dangling.
AudioController::~AudioController() {
  // A rejected second copy also ends here; the check keeps it from clearing the real instance.
  if (Instance == this) Instance = nullptr;
}

void AudioController::Awake() {
  if (Instance && Instance != this) {
    scene().Destroy(gameObject());
    return;
  }
  Instance = this;
  gameObject().dontDestroyOnLoad = true;
}

void AudioController::Update(float) {
  if (Instance != this) return;
  if (engine::Audio* audio = AudioOf(*this)) {
    const bool muted = GameVariables::Audio != 1;
    // Compared first so the audio service is called only on a change, not on every frame.
    if (audio->MusicMuted() != muted) audio->SetMusicMuted(muted);
  }
}

void AudioController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AudioController::PlayAudio(std::string_view sound) {
  if (GameVariables::Audio != 1 || sound.empty()) return;
  if (engine::Audio* audio = AudioOf(*this)) audio->PlaySound(sound);
}

void AudioController::Play(std::string_view sound) {
  if (Instance) Instance->PlayAudio(sound);
}

}  // namespace game
