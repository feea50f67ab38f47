#pragma once
// The simulator's new player (`sim --tutorial`): while the tutorial leads, it taps the
// battlefield and presses only where the hand points, once the hand has come to rest. It leaves
// its first boss after a look at it and then presses "fight" to try again. Outside the guided
// steps the usual bot plays.
#include <array>
#include <iosfwd>
#include <optional>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/scene/ObjectRef.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
namespace game {
class GameController;
class Tutorial;
class TalkShow;
}  // namespace game

namespace app {

class SimBot;

struct TutorialReport {
  int index = 0;                              // TutorialIndex at the end; 14 is finished
  std::array<std::optional<double>, 13> closedAt;  // game seconds at which each step closed
  bool firstBossLost = false;                 // left during the tutorial
  long long fightsAgain = 0;                  // "fight" pressed during the tutorial
  long long handPresses = 0;
  long long tapsAfter = 0;                    // taps that struck once the tutorial was over
};

class SimTutorial {
 public:
  static constexpr double kHandRestSeconds = 0.5;  // still this long, the hand is pointing
  static constexpr float kHandRestRadius = 0.15f;  // world units it may wander while still
  static constexpr double kPressEvery = 1.0;       // a thumb does not press twice at once
  static constexpr double kLeadAfterStep = 10;     // seconds a step leads on after it closes
  static constexpr double kBossLookSeconds = 0.5;  // before it leaves its first boss

  SimTutorial(engine::Scene& scene, SimBot& bot);

  // Call first in every frame. True when this frame was played here; false: the usual bot plays.
  bool BeforeFrame(float dt);
  const TutorialReport& report() const { return report_; }

 private:
  bool Leading();
  void Watch(float dt);
  bool PressAtHand();
  bool MindTheBoss(float dt);
  bool HeroZeroSteps(float dt);
  bool CloseGameWindow();
  void Press(glm::vec3 world);
  game::Tutorial* FindTutorial();
  game::TalkShow* FindTalk();
  game::GameController* FindController();

  engine::Scene& scene_;
  SimBot& bot_;
  TutorialReport report_;
  int lastIndex_ = 0;
  int tapsAtFinish_ = -1;
  double sinceStep_ = 0;
  double handStill_ = 0;
  glm::vec3 handAt_{0.0f};
  double sincePress_ = kPressEvery;
  double bossWatch_ = 0;  // seconds the first boss of the tutorial has stood
  engine::ObjectRef<game::Tutorial> tutorial_;
  engine::ObjectRef<game::TalkShow> talk_;
  engine::ObjectRef<game::GameController> controller_;
};

// The tutorial's part of the report, for --json and for the text.
void to_json(nlohmann::json& j, const TutorialReport& r);
void WriteTutorialReport(std::ostream& out, const TutorialReport& r);

}  // namespace app
