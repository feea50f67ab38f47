/*
 * Notes the latest music request and its loop flag without making any sound.
 */
#include "platform/services/SilentAudio.h"

namespace engine {

void SilentAudio::PlayMusic(std::string_view name, bool loop) {
    music_ = std::string(name);
    musicPlaying_ = true;
    musicLoops_ = loop;
}

}  // namespace engine
