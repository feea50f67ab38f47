#pragma once

namespace engine {

class Clock;
class Random;
class Audio;
class Ads;
class Native;
class SettingsStore;

// The platform services a scene carries; owned elsewhere, never null once the game runs.
struct Services {
    Clock* clock = nullptr;
    Random* random = nullptr;
    Audio* audio = nullptr;
    Ads* ads = nullptr;
    Native* native = nullptr;
    SettingsStore* store = nullptr;
};

}  // namespace engine
