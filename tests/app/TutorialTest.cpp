// The first-run tutorial in the real game: a new session, presses through the input as a
// player's finger makes them, and restarts from the real save.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "app/SimCommand.h"
#include "app/SimSpender.h"
#include "app/SimTutorial.h"
#include "game/battle/Enemy.h"
#include "game/battle/GameController.h"
#include "game/battle/Player.h"
#include "game/battle/UI_BtnHero.h"
#include "game/core/GameManager.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/features/TalkShow.h"
#include "game/features/Tutorial.h"
#include "game/features/WindowsUIConvert.h"
#include "game/screens/UIController.h"
#include "game/screens/WindowsNewHero.h"
#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/services/RecordingNative.h"
#include "platform/store/TempDir.h"

namespace {

using app::GameSession;
using engine::GameObject;
using engine::Layers;
using game::GameState;
using game::Tutorial;
using GV = game::GameVariables;
using HP = game::HeroProperties;

// Drives a real session either by hand, with Press and KillEnemy, or through the sim's bots, with
// PlayUntil. NewGame must come first in a test, since the other helpers use its session without
// checking for one.
class TutorialGame : public ::testing::Test {
 protected:
  void TearDown() override {
    bot_.reset();
    session_.reset();
  }

  // A new game that starts with the tutorial; on `save` when given (to restart from it).
  void NewGame(std::optional<std::filesystem::path> save = std::nullopt) {
    // An empty bot_ is also the sign for PlayUntil to build its helpers anew on the next session's
    // scene.
    bot_.reset();
    // The old session has to go first. The assignment below would build the new one before it
    // dropped the old, and the two would share the static game values and perhaps the save.
    session_.reset();
    app::SessionConfig config;
    config.skipTutorialOnNewGame = false;
    config.storePath = std::move(save);
    session_ = std::make_unique<GameSession>(config);
    Frames(2);
  }
  engine::Scene& scene() { return session_->scene(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session_->Step();
  }
  // The half rounds to the nearest frame, so a product just below a whole number does not lose
  // one: 5.5 s are 330 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  // These accessors search the scene again on each call, so they hold after a restart. They follow
  // the result unchecked, so the object has to exist.
  Tutorial& tutorial() { return *scene().FindObjectOfType<Tutorial>(); }
  game::TalkShow& talk() { return *scene().FindObjectOfType<game::TalkShow>(); }
  game::GameController& gc() { return *scene().FindObjectOfType<game::GameController>(); }
  game::UIController& hud() { return *scene().FindObjectOfType<game::UIController>(); }
  GameState state() { return game::GameManager::Instance().gameState; }
  game::Enemy& enemy() { return *game::Player::EnemyScript.get(); }
  GameObject& hand() { return *tutorial().Hand_Tutorial.get(); }
  GameObject* Named(const char* name) { return scene().Find(name); }

  // Touches are given in screen pixels, so a world position goes through the interface camera
  // first.
  glm::vec2 Pixel(glm::vec3 world) { return engine::Cameras::Interface(scene())->WorldToScreenPoint(world); }
  // A finger put down on the object's centre and lifted in the next frame.
  void Press(GameObject* obj) {
    // A null object ends only this helper; the test itself goes on after the recorded failure.
    ASSERT_NE(obj, nullptr);
    TouchAt(Pixel(obj->transform().position()));
  }
  void TouchAt(glm::vec2 px) {
    auto& input = engine::Input::Of(scene());
    // Both phases carry the same finger number, 3, so they make one press. The frame between them
    // lets the game see the finger down before it is lifted, and the two after it let the result
    // take effect.
    input.InjectTouch(3, engine::TouchPhase::Began, px);
    Frames(1);
    input.InjectTouch(3, engine::TouchPhase::Ended, px);
    Frames(2);
  }
  // A spot of the battlefield clear of every control and window.
  void TapBattlefield() { TouchAt({200.0f, 780.0f}); }
  void KillEnemy() {
    // Hits for exactly the health that is left, so one call kills however strong the enemy is,
    // without a tap.
    enemy().EnemyHit(2, enemy().fCurrentHp);
    Seconds(5.5);  // the loot lands (up to 3.8 s), a step opens, the hand arrives
  }
  // Ordinary kills up to the boss, then the boss.
  void KillFirstBoss() {
    while (!gc().isBoss) KillEnemy();
    // The loop stops as soon as a boss stands there, so this last kill is the boss itself.
    KillEnemy();
  }
  // An empty reference counts as not highlighted.
  bool Highlighted(const engine::ObjectRef<>& obj) { return obj && obj->layer == Layers::Tutorial; }
  int HighlightedCount() {
    int n = 0;
    // The comparison adds 1 or 0. An object waiting to be destroyed may still carry the layer and
    // is left out.
    for (GameObject* o : scene().AllObjects()) n += o->layer == Layers::Tutorial && !o->pendingDestroy();
    return n;
  }
  // Where the hand's fingertip is.
  glm::vec3 Fingertip() { return hand().transform().position() - Tutorial::kHandOffset; }
  glm::vec3 MarkerAt(int step) {
    glm::vec3 p = tutorial().Marker(step)->transform().position();
    // The depth is replaced by the hand's, so that comparing with the fingertip measures only how
    // far apart they are on the screen.
    p.z = Tutorial::kHandZ;
    return p;
  }

  // Plays as `sim --tutorial` does until `done` holds or the time is up; true when it held.
  bool PlayUntil(const std::function<bool()>& done, double maxSeconds) {
    // Built on the first call after NewGame and kept for later ones, so a test can play to one
    // step, check something and play on with the same bot.
    if (!bot_) {
      bot_ = std::make_unique<app::SimBot>(scene(), 8);
      spender_ = std::make_unique<app::SimSpender>(scene(), 8);
      guide_ = std::make_unique<app::SimTutorial>(scene(), *bot_);
    }
    for (double t = 0; t < maxSeconds; t += GameSession::kFrame) {
      // Asked before each frame, so play stops on the frame that met the condition and nothing
      // more is pressed.
      if (done()) return true;
      // The guide goes first. Only when it returns false, leaving the frame free, do the bot and
      // the spender act, and the session steps in either case.
      if (!guide_->BeforeFrame(GameSession::kFrame)) {
        bot_->BeforeFrame(GameSession::kFrame);
        spender_->BeforeFrame(GameSession::kFrame);
      }
      session_->Step();
    }
    // Asked once more, because the last step may have met the condition after the time was up.
    return done();
  }

  std::unique_ptr<GameSession> session_;
  std::unique_ptr<app::SimBot> bot_;
  std::unique_ptr<app::SimSpender> spender_;
  std::unique_ptr<app::SimTutorial> guide_;
};

TEST_F(TutorialGame, ANewPlayerIsLedThroughEveryStepByPressesOnTheHighlightedControls) {
  NewGame();
  Seconds(1);
  ASSERT_TRUE(talk().showing()) << "the speech box opens a new game";
  EXPECT_EQ(state(), GameState::Tutorial);

  const double hp = enemy().fCurrentHp;
  TapBattlefield();
  Seconds(1);
  EXPECT_DOUBLE_EQ(enemy().fCurrentHp, hp) << "the first press sends the speech box away instead of striking";
  EXPECT_FALSE(talk().showing());
  EXPECT_EQ(state(), GameState::Game);
  EXPECT_EQ(GV::TutorialIndex, 1);
  EXPECT_TRUE(tutorial().restricted());
  Seconds(1);
  EXPECT_TRUE(hand().activeSelf());
  EXPECT_NEAR(glm::length(Fingertip() - MarkerAt(1)), 0.0f, 1e-3f) << "the hand points at the enemy";

  TapBattlefield();
  EXPECT_LT(enemy().fCurrentHp, hp) << "the first attack";
  EXPECT_EQ(GV::TutorialIndex, 2);
  EXPECT_FALSE(hand().activeSelf());

  // 2: the kill's gold opens the panel on the character's level.
  KillEnemy();
  EXPECT_EQ(state(), GameState::Tutorial);
  EXPECT_TRUE(game::UIController::_bSlider);
  Tutorial& t = tutorial();
  EXPECT_TRUE(Highlighted(t.BtnUpgradePlayer));
  EXPECT_NEAR(glm::length(Fingertip() - MarkerAt(2)), 0.0f, 1e-3f);
  // Pressed before the highlighted button on purpose: the tab has to stay shut while the step is
  // still waiting.
  Press(t.BtnSwitchHero.get());
  EXPECT_FALSE(hud().TabContents[1]->activeSelf()) << "a control that is not highlighted does not answer";
  Press(t.BtnUpgradePlayer.get());
  EXPECT_EQ(GV::TutorialIndex, 3);
  EXPECT_EQ(game::PlayerProperties::PlayerLevel, 2);
  EXPECT_EQ(state(), GameState::Game);
  EXPECT_FALSE(t.restricted());
  EXPECT_EQ(t.BtnUpgradePlayer->layer, Layers::UI) << "released to the interface, where it is drawn and pressed";

  // 3 and 4: hero 0's soul; the hero tab, then hiring it.
  KillEnemy();
  EXPECT_EQ(state(), GameState::Tutorial);
  EXPECT_TRUE(t.restricted());
  EXPECT_TRUE(Highlighted(t.BtnSwitchHero) && Highlighted(t.BtnHero0));
  Press(t.BtnSwitchHero.get());
  EXPECT_EQ(GV::TutorialIndex, 4) << "one press closes step 3 and opens step 4";
  const glm::vec3 from = hand().transform().position();
  // These 12 frames and the 2 that Press runs after the lift make 14, just under the 15 of a
  // quarter second.
  Seconds(0.2);
  EXPECT_EQ(hand().transform().position(), from) << "the hand waits a quarter second";
  // Time for the rest of the wait and for the hand's way to its new mark.
  Seconds(1.2);
  EXPECT_NEAR(glm::length(Fingertip() - MarkerAt(4)), 0.0f, 1e-3f);
  Press(t.BtnHero0.get());
  EXPECT_EQ(HP::HeroUnlock[0], 1);
  EXPECT_EQ(GV::TutorialIndex, 5);
  EXPECT_EQ(state(), GameState::Game);

  // Restricted and in play: the battlefield strikes, the interface takes only highlighted presses.
  const double before = enemy().fCurrentHp;
  Press(Named("BtnAchivement"));
  EXPECT_FALSE(hud().UI_Achivement->activeSelf());
  EXPECT_DOUBLE_EQ(enemy().fCurrentHp, before) << "a press on a control never strikes";
  TapBattlefield();
  EXPECT_LT(enemy().fCurrentHp, before);

  // 5 and 6: a Diamond, then a level for hero 0.
  KillEnemy();
  Press(t.BtnSwitchHero.get());
  EXPECT_EQ(GV::TutorialIndex, 6);
  Press(t.BtnHero0.get());
  EXPECT_EQ(HP::HeroLevel[0], 2);
  EXPECT_EQ(GV::TutorialIndex, 7);
  EXPECT_FALSE(Highlighted(t.BtnHero0));

  // 7: the hero's second attack offers its ultimate.
  Seconds(12);
  ASSERT_EQ(GV::TutorialIndex, 7);
  GameObject* icon = t.Marker(7);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->name, "IconUltimate");
  EXPECT_EQ(state(), GameState::Tutorial);
  Press(icon);
  EXPECT_EQ(GV::TutorialIndex, 8);
  EXPECT_EQ(icon->layer, Layers::Default);

  // 8 to 13: the first boss offers hero 0; the offer, its OK, the hero list, the skill window.
  KillFirstBoss();
  auto* offer = scene().FindObjectOfType<game::UI_BtnHero>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->gameObject().layer, Layers::Tutorial);
  EXPECT_EQ(state(), GameState::Tutorial);
  Press(&offer->gameObject());
  EXPECT_EQ(GV::TutorialIndex, 9);
  // Can be looked up only now, as the press on the offer is what opened its window.
  GameObject* ok = game::WindowsNewHero::FindConfirmButton(*offer->openWindow());
  Seconds(1.5);
  EXPECT_EQ(t.Marker(9), ok) << "the hand points at the window's OK";
  Press(ok);
  EXPECT_EQ(GV::TutorialIndex, 10);
  EXPECT_EQ(HP::HeroSoul[0], 10) << "hero 0 is known: its souls instead";
  EXPECT_TRUE(Highlighted(t.BtnHeroZeus));
  Seconds(1.5);  // the panel slides in under the hand
  Press(t.BtnSwitchHero.get());
  EXPECT_EQ(GV::TutorialIndex, 11);
  EXPECT_EQ(state(), GameState::Tutorial);
  Press(t.BtnHeroZeus.get());
  EXPECT_EQ(GV::TutorialIndex, 12);
  EXPECT_EQ(state(), GameState::Game);
  Seconds(0.5);  // the window zooms open
  Press(t.BtnUpgradeZeus.get());
  EXPECT_EQ(HP::HeroStarArmyRank[0], 1);
  EXPECT_EQ(GV::TutorialIndex, 13);
  Press(t.BtnCloseWindowSkill.get());
  EXPECT_EQ(GV::TutorialIndex, 14);
  EXPECT_FALSE(t.restricted());
  EXPECT_FALSE(game::UIController::_bSlider);
  EXPECT_EQ(HighlightedCount(), 0) << "everything is back on its own layer";

  Seconds(0.5);  // the window zooms shut
  // Counted from here, because the presses made during the tutorial may have added to the total.
  const int taps = GV::TapCount;
  TapBattlefield();
  EXPECT_EQ(GV::TapCount, taps + 1);
  KillEnemy();
  EXPECT_EQ(GV::TutorialIndex, 14) << "no trigger fires once it is over";
  EXPECT_FALSE(hand().activeSelf());
}

// A game stopped at any step comes back in play with nothing highlighted, and the step goes on.
class TutorialRestart : public TutorialGame, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialRestart, ComesBackInPlayWithNothingHighlightedAndStillFinishes) {
  const int step = GetParam();
  TempDir dir;
  const auto save = dir / "save.sqlite3";
  NewGame(save);
  // Leaves the step just reached unfinished, so the save written by Quit holds exactly that index.
  ASSERT_TRUE(PlayUntil([&] { return GV::TutorialIndex == step; }, 120));
  session_->Quit();

  NewGame(save);
  ASSERT_EQ(GV::TutorialIndex, step);
  Seconds(1);
  // Step 1 is the exception: it begins again with its speech box, so the state is Tutorial. The
  // later steps come back in normal play and wait for their trigger.
  EXPECT_EQ(state(), step == 1 ? GameState::Tutorial : GameState::Game);
  EXPECT_EQ(talk().showing(), step == 1);
  EXPECT_FALSE(tutorial().restricted());
  EXPECT_EQ(HighlightedCount(), 0);
  // The limit is long because a step may need its trigger to happen again in play. The message
  // prints what a stuck run had reached.
  EXPECT_TRUE(PlayUntil([] { return GV::TutorialIndex == Tutorial::kFinished; }, 900)) << "stopped at " << GV::TutorialIndex << " state " << static_cast<int>(state()) << " gold " << GV::Gold << " diamond " << GV::Diamond << " hero0 " << HP::HeroLevel[0];
  const int taps = GV::TapCount;
  EXPECT_TRUE(PlayUntil([&] { return GV::TapCount > taps; }, 5)) << "taps strike afterwards";
}

// Range leaves out its end, so the + 1 brings in the last step and each step gets a test of its
// own.
INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialRestart, ::testing::Range(1, Tutorial::kSteps + 1));

TEST_F(TutorialGame, TooFewSoulsAtTheStarStepOpenTheOfferAndTheStepStillEnds) {
  NewGame();
  ASSERT_TRUE(PlayUntil([] { return GV::TutorialIndex == 12; }, 120));
  Seconds(1.5);
  // Without souls the star cannot be bought, which opens the offer; without Jewel the offer cannot
  // be paid, which opens the second dialog.
  HP::HeroSoul[0] = 0;
  GV::Jewel = 0;
  Tutorial& t = tutorial();
  Press(t.BtnUpgradeZeus.get());
  EXPECT_EQ(GV::TutorialIndex, 13) << "the press closes the step whatever it bought";
  GameObject* convert = scene().Find("UI_DialogConvert");
  ASSERT_NE(convert, nullptr) << "the soul offer opened";
  Seconds(0.5);
  // The offer answers although nothing in it is highlighted; OK finds too few diamonds.
  Press(convert->GetComponent<game::WindowsUIConvert>()->Content->FindChild("BtnOK"));
  Seconds(0.5);
  GameObject* notEnough = scene().Find("UI_DialogNotEnough");
  ASSERT_NE(notEnough, nullptr);
  Press(notEnough->FindChild("Content")->FindChild("BtnClose"));
  Seconds(0.5);
  EXPECT_EQ(scene().Find("UI_DialogNotEnough"), nullptr);
  Press(t.BtnCloseWindowSkill.get());
  EXPECT_EQ(GV::TutorialIndex, 14);
}

TEST_F(TutorialGame, AFirstBossLostWhileRestrictedCanBeFoughtAgain) {
  NewGame();
  ASSERT_TRUE(PlayUntil([] { return GV::TutorialIndex == 8; }, 120));
  Seconds(1);
  while (!gc().isBoss) KillEnemy();
  // Both values are set, so the boss stands at full health as well as being out of reach.
  enemy().fCurrentHp = enemy().fMaxHp = 1e12;  // too strong for anyone
  // Long enough for the boss's time to run out, which turns the game to the endless mode checked
  // next.
  Seconds(31);
  ASSERT_TRUE(gc().isModeEndless) << "its clock ran out";
  ASSERT_TRUE(tutorial().restricted());
  Press(gc().FightBoss.get());
  EXPECT_TRUE(gc().isBoss) << "the fight button answers during the tutorial";
  // The hit is as large as the boss's health, so the fight that could not be won before is won at
  // once.
  KillEnemy();
  EXPECT_NE(scene().FindObjectOfType<game::UI_BtnHero>(), nullptr);
  EXPECT_EQ(GV::TutorialIndex, 8);
  EXPECT_TRUE(hand().activeSelf()) << "its kill opens step 8";
}

TEST_F(TutorialGame, ABossKilledBeforeStepSevenEndsOpensStepEightOnItsWaitingOffer) {
  NewGame();
  ASSERT_TRUE(PlayUntil([] { return GV::TutorialIndex == 7; }, 120));
  // The index is still 7, so the offer this kill leaves is made while step 8 is not yet open.
  KillFirstBoss();
  auto* offer = scene().FindObjectOfType<game::UI_BtnHero>();
  ASSERT_NE(offer, nullptr);
  EXPECT_NE(offer->gameObject().layer, Layers::Tutorial) << "made before its step";
  // The bot now finishes step 7. Step 8 gets no new boss to start from, so it has to find the
  // waiting offer and move it to the tutorial's layer.
  ASSERT_TRUE(PlayUntil([] { return GV::TutorialIndex == 8; }, 60));
  EXPECT_EQ(offer->gameObject().layer, Layers::Tutorial);
  Seconds(1.5);
  EXPECT_EQ(tutorial().Marker(8), &offer->gameObject());
  EXPECT_TRUE(PlayUntil([] { return GV::TutorialIndex == 9; }, 10));
}

TEST_F(TutorialGame, TheQuitDialogAnswersDuringARestrictedStep) {
  NewGame();
  ASSERT_TRUE(PlayUntil([] { return GV::TutorialIndex == 5; }, 120));
  ASSERT_TRUE(tutorial().restricted());
  // The back key opens the quit dialog, whose buttons are not among the highlighted controls.
  engine::Input::Of(scene()).InjectBackKey();
  Seconds(0.5);
  GameObject* quit = gc().Dialog_Quit.get();
  ASSERT_TRUE(quit->activeSelf());
  Press(quit->FindChild("Content")->FindChild("BtnClose"));
  Seconds(0.5);
  EXPECT_FALSE(quit->activeSelf()) << "its No answers";
  // Outside the dialog the step still restricts presses, so closing it must not have lifted that.
  Press(Named("BtnAchivement"));
  EXPECT_FALSE(hud().UI_Achivement->activeSelf()) << "the restriction is back once it is gone";

  // Opened a second time, since the first answer closed it and only Yes asks to quit.
  engine::Input::Of(scene()).InjectBackKey();
  Seconds(0.5);
  Press(quit->FindChild("Content")->FindChild("BtnYes"));
  EXPECT_TRUE(session_->native().QuitRequested()) << "its Yes quits";
}

TEST(TutorialSim, TheBotFollowsTheHandToTheEndAndStrikesAfterwards) {
  app::SimOptions o;
  o.seconds = 120;
  o.tutorial = true;
  o.progress = false;
  const app::SimReport r = app::PlaySim(o);
  // The report holds a tutorial part only when the option was on, so its presence is asserted
  // before it is read.
  ASSERT_TRUE(r.tutorial);
  EXPECT_EQ(r.tutorial->index, Tutorial::kFinished);
  for (const auto& at : r.tutorial->closedAt) EXPECT_TRUE(at.has_value());
  EXPECT_TRUE(r.tutorial->firstBossLost);
  // The first boss is lost once, as checked above, and a single new fight is enough to get past
  // it.
  EXPECT_EQ(r.tutorial->fightsAgain, 1);
  EXPECT_GT(r.tutorial->tapsAfter, 0);

  // The other options stay the same, so the missing tutorial part comes from this switch alone.
  o.tutorial = false;
  const app::SimReport plain = app::PlaySim(o);
  EXPECT_FALSE(plain.tutorial);
  EXPECT_EQ(GV::TutorialIndex, Tutorial::kFinished) << "without the option the tutorial is skipped";
}

}  // namespace
