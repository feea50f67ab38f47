#include "app/SimTutorial.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <ostream>

#include "app/SimBot.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/screens/UIHero.h"
#include "game/features/TalkShow.h"
#include "game/features/WindowAnimation.h"
#include "game/features/Tutorial.h"
#include "game/screens/UIController.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"

namespace app {

namespace {
using game::GameVariables;
constexpr int kPressFinger = 1;  // the tapping thumb is finger 0
}  // namespace

SimTutorial::SimTutorial(engine::Scene& scene, SimBot& bot) : scene_(scene), bot_(bot) {
  lastIndex_ = GameVariables::TutorialIndex;
  if (lastIndex_ >= game::Tutorial::kFinished) tapsAtFinish_ = GameVariables::TapCount;
}

// Looked up again only when the scene was built anew.
game::Tutorial* SimTutorial::FindTutorial() {
  if (!tutorial_) tutorial_.Reset(scene_.FindObjectOfType<game::Tutorial>());
  return tutorial_.get();
}

game::TalkShow* SimTutorial::FindTalk() {
  if (!talk_) talk_.Reset(scene_.FindObjectOfType<game::TalkShow>());
  return talk_.get();
}

game::GameController* SimTutorial::FindController() {
  if (!controller_)
    if (engine::GameObject* o = scene_.FindWithTag("_GameController"))
      controller_.Reset(o->GetComponent<game::GameController>());
  return controller_.get();
}

void SimTutorial::Watch(float dt) {
  sinceStep_ += dt;
  sincePress_ += dt;
  const int now = GameVariables::TutorialIndex;
  for (int step = lastIndex_; step < now; ++step)
    if (game::Tutorial::IsStep(step)) report_.closedAt[static_cast<size_t>(step - 1)] = scene_.time();
  if (now != lastIndex_) sinceStep_ = 0;
  lastIndex_ = now;
  report_.index = now;
  if (now >= game::Tutorial::kFinished && tapsAtFinish_ < 0) tapsAtFinish_ = GameVariables::TapCount;
  if (tapsAtFinish_ >= 0) report_.tapsAfter = GameVariables::TapCount - tapsAtFinish_;
}

bool SimTutorial::Leading() {
  if (!game::Tutorial::IsStep(GameVariables::TutorialIndex)) return false;
  if (sinceStep_ < kLeadAfterStep) return true;
  if (const game::TalkShow* talk = FindTalk(); talk && talk->showing()) return true;
  game::Tutorial* t = FindTutorial();
  if (!t) return false;
  const engine::GameObject* hand = t->Hand_Tutorial.get();
  return t->restricted() || (hand && hand->activeInHierarchy());
}

bool SimTutorial::BeforeFrame(float dt) {
  Watch(dt);
  if (CloseGameWindow() || HeroZeroSteps(dt)) return true;
  if (!Leading()) return false;
  if (PressAtHand() || MindTheBoss(dt)) return true;
  bot_.Taps(dt);
  return true;
}

void SimTutorial::Press(glm::vec3 world) {
  engine::Camera* cam = engine::Cameras::Interface(scene_);
  if (!cam) cam = engine::Cameras::Main(scene_);
  if (!cam) return;
  const glm::vec2 px = cam->WorldToScreenPoint(world);
  auto& input = engine::Input::Of(scene_);
  input.InjectTouch(kPressFinger, engine::TouchPhase::Began, px);
  input.InjectTouch(kPressFinger, engine::TouchPhase::Ended, px);
  sincePress_ = 0;
}

// Presses the fingertip's spot once the hand has stopped there.
bool SimTutorial::PressAtHand() {
  game::Tutorial* t = FindTutorial();
  engine::GameObject* hand = t ? t->Hand_Tutorial.get() : nullptr;
  if (!hand || !hand->activeInHierarchy()) {
    handStill_ = 0;
    return false;
  }
  // A hand that only bobs with the icon it points at is at rest.
  const glm::vec3 at = hand->transform().position();
  if (glm::length(at - handAt_) > kHandRestRadius) {
    handAt_ = at;
    handStill_ = 0;
    return false;
  }
  handStill_ += scene_.deltaTime();
  // Step 1 points at the enemy: striking it is the tap itself.
  if (GameVariables::TutorialIndex == 1) return false;
  if (handStill_ < kHandRestSeconds || sincePress_ < kPressEvery) return false;
  Press(at - game::Tutorial::kHandOffset);
  ++report_.handPresses;
  return true;
}

// A window the game opened in the middle of a step (the soul offer, a confirmation) may cover
// what the hand points at: the player closes it first.
bool SimTutorial::CloseGameWindow() {
  game::Tutorial* t = FindTutorial();
  game::WindowAnimation* w = t && t->lifted() ? t->OpenGameWindow() : nullptr;
  if (!w || w->closing() || sincePress_ < kPressEvery) return false;
  std::function<engine::GameObject*(engine::GameObject&)> find = [&](engine::GameObject& o) -> engine::GameObject* {
    if (o.name == "BtnClose" && o.activeInHierarchy()) return &o;
    for (engine::GameObject* c : o.children())
      if (engine::GameObject* hit = find(*c)) return hit;
    return nullptr;
  };
  engine::GameObject* close = find(w->gameObject());
  if (!close) return false;
  Press(close->transform().position());
  return true;
}

// Steps 4 and 6 ask for hero 0's button. After a restart they show no hand, and the usual bot
// might not press it for long; at step 6 the level may cost more gold than is held, with the
// open panel over the battlefield. The player remembers the button, puts the panel away and
// taps until the level is affordable, then opens the hero list and presses it.
bool SimTutorial::HeroZeroSteps(float dt) {
  using HP = game::HeroProperties;
  const int step = GameVariables::TutorialIndex;
  if (step != 4 && step != 6) return false;
  if (step == 4 && (HP::HeroUnlock[0] != 0 || HP::HeroSoul[0] < game::UIHero::kSoulsToUnlock)) return false;
  game::Tutorial* t = FindTutorial();
  engine::GameObject* handle = scene_.Find("BtnSlider");
  if (!t || !handle) return false;
  const bool affordable = step == 4 || (HP::HeroUnlock[0] != 0 && GameVariables::Diamond >= 1 &&
                                        GameVariables::Gold >= HP::PriceAtLevel(0, HP::HeroLevel[0]));
  if (sincePress_ < kPressEvery) {
    if (!affordable && !game::UIController::_bSlider) bot_.Taps(dt);
    return true;
  }
  engine::GameObject* hero = t->BtnHero0.get();
  engine::GameObject* target = nullptr;
  if (!affordable) target = game::UIController::_bSlider ? handle : nullptr;
  else if (!game::UIController::_bSlider) target = handle;
  else target = hero && !hero->activeInHierarchy() ? t->BtnSwitchHero.get() : hero;
  if (!target) {
    bot_.Taps(dt);
    return true;
  }
  Press(target->transform().position());
  return true;
}

// The first boss of the tutorial is left after a look at it, as a curious new player does,
// and fought again from the wave before: the boss's buttons answer while the camera is restricted.
bool SimTutorial::MindTheBoss(float dt) {
  game::GameController* gc = FindController();
  if (!gc || report_.fightsAgain > 0 || sincePress_ < kPressEvery) return false;
  engine::GameObject* button = nullptr;
  if (gc->isBoss && !gc->isFight && !report_.firstBossLost) {
    bossWatch_ += dt;
    if (bossWatch_ < kBossLookSeconds) return true;  // looks, taps nothing
    button = gc->LeaveBoss.get();
  } else if (report_.firstBossLost && gc->isModeEndless && !gc->isFight) {
    button = gc->FightBoss.get();
  }
  if (!button || !button->activeInHierarchy()) return false;
  Press(button->transform().position());
  if (button == gc->LeaveBoss.get()) report_.firstBossLost = true;
  else ++report_.fightsAgain;
  return true;
}

void to_json(nlohmann::json& j, const TutorialReport& r) {
  nlohmann::json closed = nlohmann::json::array();
  for (const auto& at : r.closedAt) closed.push_back(at ? nlohmann::json(*at) : nlohmann::json(nullptr));
  j = nlohmann::json{{"index", r.index},
                     {"finished", r.index >= game::Tutorial::kFinished},
                     {"steps_closed_at", closed},
                     {"first_boss_lost", r.firstBossLost},
                     {"fights_again", r.fightsAgain},
                     {"hand_presses", r.handPresses},
                     {"taps_after", r.tapsAfter}};
}

void WriteTutorialReport(std::ostream& out, const TutorialReport& r) {
  out << fmt::format("tutorial       {}\n", r.index >= game::Tutorial::kFinished
                                                ? std::string("finished")
                                                : fmt::format("at step {} of 13", r.index));
  std::string steps;
  for (size_t k = 0; k < r.closedAt.size(); ++k)
    if (r.closedAt[k]) steps += fmt::format("{}{}: {:.1f} s", steps.empty() ? "" : ", ", k + 1, *r.closedAt[k]);
  out << fmt::format("steps closed   {}\n", steps.empty() ? "none" : steps);
  out << fmt::format("first boss     {}; fought again: {}\n", r.firstBossLost ? "left" : "not left", r.fightsAgain);
  out << fmt::format("taps after     {} struck once it was over\n", r.tapsAfter);
}

}  // namespace app
