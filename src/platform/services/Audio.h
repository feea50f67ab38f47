#pragma once

#include <string_view>

namespace engine {

// Sound output: one-shot effects (each play takes a player from a pool) and one music source.
class Audio {
public:
    virtual ~Audio() = default;

    // Plays an effect once; unknown names are ignored.
    virtual void PlaySound(std::string_view name) = 0;
    virtual void PlayMusic(std::string_view name, bool loop = true) = 0;
    virtual void StopMusic() = 0;
    // A muted music source keeps playing silently, so unmuting resumes where it is.
    virtual void SetMusicMuted(bool muted) = 0;
    virtual bool MusicMuted() const = 0;
};

}  // namespace engine
