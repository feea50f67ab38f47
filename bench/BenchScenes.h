#pragma once
// What the battle benchmarks share: fresh records and a headless scene with stand-in services.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameSession.h"
#include "game/core/GameVariables.h"
#include "platform/scene/Scene.h"
#include "platform/services/FakeClock.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Random.h"
#include "platform/services/RecordingNative.h"
#include "platform/services/Services.h"
#include "platform/services/SilentAudio.h"
#include "platform/store/MemoryStore.h"

namespace bench {

constexpr float kFrame = 1.0f / 60.0f;

// The records a player has once past the tutorial, whatever an earlier run left in them.
inline void FreshRecords() {
  app::FreshRecords();
  game::GameVariables::TutorialIndex = 14;
}

struct HeadlessScene {
  explicit HeadlessScene(std::uint64_t seed = 1) : random(seed) {}

  engine::FakeClock clock;
  engine::Random random;
  engine::SilentAudio audio;
  engine::LocalAds ads;
  engine::RecordingNative native;
  engine::MemoryStore store;
  engine::Services services{&clock, &random, &audio, &ads, &native, &store};
  engine::Scene scene{&services};
};

// A temporary folder for real save files, removed with everything in it.
struct SaveFolder {
  SaveFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tenfold-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
  }
  ~SaveFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;
  std::filesystem::path path;
};

}  // namespace bench
