#pragma once
// The greedy player's free rewards: opens each hero gift as soon as it is free (and takes the
// hero it shows), accepts the calendar's reward once a day, takes the offline gold the game
// offers, and rents the biggest robot it can pay for when no robot works and its diamonds have
// nothing better to buy. Everything through the game's own buttons.
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimLookup.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

struct RewardCounts {
  long long gifts = 0;         // free hero gifts opened
  long long giftHeroes = 0;    // heroes they hired
  long long giftSouls = 0;     // souls they gave heroes already hired
  long long calendarDays = 0;  // calendar rewards accepted
  long long calendarDiamond = 0, calendarCrystal = 0, calendarSouls = 0;
  long long robots = 0;  // robots rented
  long long robotDiamond = 0;
  long long offline = 0;  // offline rewards taken
  double offlineGold = 0;

  nlohmann::json ToJson() const;
  // Two lines for the text report.
  std::string ToText() const;
};

class SimRewards {
 public:
  static constexpr double kEverySeconds = 3;  // game time between looks

  explicit SimRewards(engine::Scene& scene) : scene_(scene), lookup_(SimLookup::Of(scene)) {}

  // Call before each Scene::Step.
  void BeforeFrame(float dt);
  const RewardCounts& counts() const { return counts_; }

 private:
  void Look();
  void OpenGift();
  void TakeCalendar();
  void RentRobot();
  void TakeOffline();
  engine::GameObject* Named(const char* path);
  bool Press(const char* path);

  engine::Scene& scene_;
  SimLookup& lookup_;
  double clock_ = kEverySeconds;  // the first look at once: the offline button shows at the start
  RewardCounts counts_;
};

}  // namespace app
