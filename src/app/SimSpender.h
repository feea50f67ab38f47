#pragma once
// The greedy player's shopping: hires heroes and buys stars and ranks whenever souls and
// diamonds allow, and spends gold on whichever level adds the most damage per second per gold.
// Everything is bought by pressing the rows' and windows' buttons, as a player would.
#include <vector>

#include "platform/scene/ObjectRef.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine
namespace game {
class UIHero;
class UIPlayer;
class UISkin;
class WindowsHeroSkill;
}  // namespace game

namespace app {

struct SpendCounts {
  long long playerLevels = 0;
  long long heroLevels = 0;
  long long heroUnlocks = 0;  // for souls, on their rows
  long long stars = 0;
  long long rankUps = 0;
  // The active skills and the souls bought with diamonds (SimSpenderSkills.cpp).
  long long skillUnlocks = 0;
  long long skillLevels = 0;
  long long soulOffers = 0;    // stars whose souls were bought with diamonds
  double diamondsSpent = 0;    // on skill levels and souls
};

class SimSpender {
 public:
  static constexpr double kEverySeconds = 2;  // game time between shopping trips
  static constexpr int kMaxPressesPerTrip = 200;

  SimSpender(engine::Scene& scene, double tapsPerSecond);

  // Call before each Scene::Step.
  void BeforeFrame(float dt);
  const SpendCounts& counts() const { return counts_; }

  // Damage per second one more level would add, for the tap rate given.
  static double PlayerLevelGain(double tapsPerSecond);
  static double HeroLevelGain(int hero);

 private:
  void Trip();
  void FindRows();
  bool Reveal(engine::GameObject& obj);
  bool Press(engine::GameObject* button);
  void BuySoulsAndRanks();
  void BuyLevels();
  void ClosePanel();
  // Unlocks the active skills for gold when there is gold to spare, then spends diamonds on
  // skill levels and on the souls of the strongest hero's next star, cheapest first, keeping
  // what a waiting rank-up needs.
  void BuySkillsAndSouls();
  bool BuySoulsForStar(game::UIHero& row);
  // The next skill is near enough in price to save for: levels wait until it is bought.
  bool SavingForSkill() const;
  void FindSkillRows();
  void LookForRows();  // the rows the scene holds now

  engine::Scene& scene_;
  double tapsPerSecond_;
  double clock_ = 0;
  SpendCounts counts_;
  std::vector<engine::ObjectRef<game::UIHero>> heroes_;
  engine::ObjectRef<game::UIPlayer> player_;
  engine::ObjectRef<game::WindowsHeroSkill> window_;
  engine::ObjectRef<> shop_;  // the bot's own rows, when the scene has none
  std::vector<engine::ObjectRef<game::UISkin>> skills_;
  bool skillsSearched_ = false;
  bool searched_ = false;
};

}  // namespace app
