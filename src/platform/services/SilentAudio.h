#pragma once

#include <string>
#include <vector>

#include "platform/services/Audio.h"

namespace engine {

// Plays nothing and remembers what it was asked to play.
class SilentAudio : public Audio {
public:
    void PlaySound(std::string_view name) override { sounds_.emplace_back(name); }
    void PlayMusic(std::string_view name, bool loop = true) override;
    void StopMusic() override { musicPlaying_ = false; }
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    bool MusicMuted() const override { return musicMuted_; }

    const std::vector<std::string>& Sounds() const { return sounds_; }
    void ClearSounds() { sounds_.clear(); }
    const std::string& Music() const { return music_; }
    bool MusicPlaying() const { return musicPlaying_; }
    bool MusicLoops() const { return musicLoops_; }

private:
    std::vector<std::string> sounds_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicLoops_ = false;
    bool musicMuted_ = false;
};

}  // namespace engine
