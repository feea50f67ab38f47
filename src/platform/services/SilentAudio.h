#pragma once

#include <string>
#include <vector>

#include "platform/services/Audio.h"

namespace engine {

// Plays nothing. A test's copy remembers every sound it was asked to play; a long headless run
// keeps only the count, or its memory would grow with every second played.
class SilentAudio : public Audio {
public:
    explicit SilentAudio(bool remember = true) : remember_(remember) {}

    void PlaySound(std::string_view name) override {
        ++played_;
        if (remember_) sounds_.emplace_back(name);
    }
    void PlayMusic(std::string_view name, bool loop = true) override;
    void StopMusic() override { musicPlaying_ = false; }
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    bool MusicMuted() const override { return musicMuted_; }

    // What was asked for, in order (empty when not remembering).
    const std::vector<std::string>& Sounds() const { return sounds_; }
    long long Played() const { return played_; }
    void ClearSounds() { sounds_.clear(); }
    const std::string& Music() const { return music_; }
    bool MusicPlaying() const { return musicPlaying_; }
    bool MusicLoops() const { return musicLoops_; }

private:
    bool remember_;
    long long played_ = 0;
    std::vector<std::string> sounds_;
    std::string music_;
    bool musicPlaying_ = false;
    bool musicLoops_ = false;
    bool musicMuted_ = false;
};

}  // namespace engine
