#pragma once
// The simulated player's part in the ads and their rewards: sits through every ad (the game
// stands still meanwhile), watches the whole video whenever the bonus window is open, takes
// the milestone reward, and, playing greedy, touches every bonus angel that flies by.
#include "app/SimLookup.h"
#include "platform/scene/ObjectRef.h"

namespace engine {
class LocalAds;
class Scene;
}  // namespace engine

namespace game {
class WindowsAds;
}

namespace app {

struct AdCounts {
  long long interstitials = 0;  // shown
  long long videos = 0;         // watched to the end and paid
  long long angels = 0;         // caught
  long long milestones = 0;     // milestone windows taken
  // What the bonus window paid, in its four kinds.
  double diamond = 0;  // Jewel
  double gold = 0;
  double crystal = 0;  // Diamond
  long long souls = 0;
};

class SimAds {
 public:
  static constexpr double kLookEvery = 0.5;  // seconds of game time between glances

  SimAds(engine::Scene& scene, engine::LocalAds& ads, bool catchAngels);
  SimAds(const SimAds&) = delete;
  SimAds& operator=(const SimAds&) = delete;

  // Call before each step, also while an ad shows.
  void BeforeFrame(float dt);
  const AdCounts& counts() const { return counts_; }

 private:
  void WatchAds();
  void WatchVideo();
  void TakeBonus();
  void TakeMilestone();
  void CatchAngels();

  engine::Scene& scene_;
  SimLookup& lookup_;
  engine::LocalAds& ads_;
  bool catchAngels_;
  AdCounts counts_;
  bool interstitialShowing_ = false;
  engine::ObjectRef<game::WindowsAds> bonus_;  // its OK was pressed; the video decides
  double look_ = 0;
};

}  // namespace app
