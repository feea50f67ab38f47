#pragma once
// One run of the game, as every command plays it: the platform services, the save, the
// progress records, the scene with the game's LifeCycleGame made before any battle component
// runs, and the frame step. The window, the screenshot and the simulator differ only in how
// they are configured and in who feeds the input.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/persistence/SaveFiles.h"
#include "platform/services/Services.h"

namespace engine {
class Audio;
class Clock;
class FakeClock;
class LocalAds;
class Native;
class Random;
class Scene;
}  // namespace engine

namespace app {

// Every game record back to its defaults. The records belong to the run, not to the process:
// a second session starts clean.
void FreshRecords();

struct SessionConfig {
  // The save file; none: a store in memory that is gone at the end.
  std::optional<std::filesystem::path> storePath;
  // Simulated time and silent native calls (tests, sim, screenshots) or the real ones (play).
  bool simulated = true;
  uint64_t seed = 1;
  // The sound back end; silent when null. Not owned.
  engine::Audio* audio = nullptr;
  // A new game skips the tutorial: tests and tools play for other reasons. The window and
  // `sim --tutorial` start a new player with it.
  bool skipTutorialOnNewGame = true;
  // Start at the start-up screen rather than in the battle, when one is registered.
  bool startupScreen = false;
  // A save that cannot be opened is an error (tools), rather than a game played in memory (the window).
  bool storeMustOpen = false;
  // The ads' event traces on stderr. The simulator and the benchmarks count what the ads did
  // and turn them off; the window keeps them.
  bool adTraces = true;
};

// The save asked for cannot be used; the player was already told why (one line on stderr).
struct SaveUnavailable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class GameSession {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit GameSession(const SessionConfig& config);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  engine::Scene& scene() { return *scene_; }
  engine::Services& services() { return services_; }
  engine::LocalAds& ads() { return *ads_; }
  engine::Native& native() { return *native_; }
  // What the player was told when the save was opened ("" when all went well).
  const std::string& notice() const { return save_.notice; }
  bool newGame() const { return newGame_; }

  // One frame of game time, and the services that keep time beside the scene.
  void Step(float dt = kFrame);
  // The application quitting: the game saves and stamps the time of leaving. Once.
  void Quit();

 private:
  game::OpenedSave save_;
  std::unique_ptr<engine::Clock> clock_;
  engine::FakeClock* fakeClock_ = nullptr;
  std::unique_ptr<engine::Random> random_;
  std::unique_ptr<engine::Audio> silentAudio_;
  std::unique_ptr<engine::LocalAds> ads_;
  std::unique_ptr<engine::Native> native_;
  engine::Services services_{};
  std::unique_ptr<engine::Scene> scene_;
  bool newGame_ = false;
  bool quit_ = false;
  bool silencedAdTraces_ = false;
};

}  // namespace app
