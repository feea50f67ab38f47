/*
 * Collects the free rewards by pressing the game's buttons, then compares game state around the
 * presses to decide what to count. Every few seconds of game time one look goes through offline
 * gold, a hero gift, the calendar and a robot, in that order. The steps share Named, which
 * resolves a slash-separated object path, and Press, whose false result makes a step stop early or
 * leave the reward uncounted. Windows and panels are opened and closed within the same look, as
 * buttons that are not active in the hierarchy cannot be pressed.
 */
#include "app/SimRewards.h"

#include <fmt/format.h>

#include <string_view>

#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/features/WindowsAutotap.h"
#include "game/features/WindowsDailyGift.h"
#include "game/persistence/WindowsOffline.h"
#include "game/screens/UIController.h"
#include "game/screens/WindowsHeroSkill.h"
#include "game/screens/WindowsNewHero.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"

namespace app {

using GV = game::GameVariables;
using HP = game::HeroProperties;

nlohmann::json RewardCounts::ToJson() const {
  return {{"gifts", gifts},
          {"gift_heroes", giftHeroes},
          {"gift_souls", giftSouls},
          {"calendar_days", calendarDays},
          {"calendar_diamond", calendarDiamond},
          {"calendar_crystal", calendarCrystal},
          {"calendar_souls", calendarSouls},
          {"robots", robots},
          {"robot_diamond", robotDiamond},
          {"offline_rewards", offline},
          {"offline_gold", offlineGold}};
}

std::string RewardCounts::ToText() const {
  return fmt::format("rewards        {} hero gifts ({} heroes, {} souls), {} calendar days ({} Diamond, {} Crystal, "
                     "{} souls)\n"
                     "               {} robots for {} Diamond, {} offline rewards of {} gold\n",
                     gifts, giftHeroes, giftSouls, calendarDays, calendarDiamond, calendarCrystal, calendarSouls,
                     robots, robotDiamond, offline, game::UltilG::DoubleConvert(offlineGold, 2));
}

void SimRewards::BeforeFrame(float dt) {
  clock_ += dt;
  if (clock_ < kEverySeconds) return;
  // Starts again from zero instead of carrying the excess over, so a long frame causes one look,
  // not several.
  clock_ = 0;
  Look();
}

// Finds the first part of the path anywhere in the scene, active or not, and each further part as
// a child of the object before. "UI_Robot/Content/BtnClose" looks up UI_Robot, then steps to
// Content, then to BtnClose. Null when any part is missing.
engine::GameObject* SimRewards::Named(const char* path) {
  std::string_view rest = path;
  const auto slash = rest.find('/');
  engine::GameObject* o = lookup_.FindAny(rest.substr(0, slash));
  rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
  while (o && !rest.empty()) {
    const auto next = rest.find('/');
    o = o->FindChild(std::string(rest.substr(0, next)));
    rest = next == std::string_view::npos ? std::string_view() : rest.substr(next + 1);
  }
  return o;
}

// True only when the object exists, has a Button, is active along with its parents, and Click
// accepts the press.
bool SimRewards::Press(const char* path) {
  engine::GameObject* o = Named(path);
  auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
  return button && o->activeInHierarchy() && button->Click();
}

void SimRewards::Look() {
  TakeOffline();
  OpenGift();
  TakeCalendar();
  RentRobot();
}

void SimRewards::TakeOffline() {
  engine::GameObject* window = Named("WindowsOffline");
  auto* offline = window ? window->GetComponent<game::WindowsOffline>() : nullptr;
  // The press is what should open the window, so its own active flag is checked after it. Without
  // an open window there is nothing to take.
  if (!offline || !Press("OfflineGold/BtnRevice") || !window->activeSelf()) return;
  // Read before the take button is pressed, so the count does not depend on what the window does
  // with the field afterwards.
  const double gold = offline->gold;  // with the VIP factor, as the window shows it
  if (!Press("WindowsOffline/Content/BtnTake")) return;
  ++counts_.offline;
  counts_.offlineGold += gold;
}

void SimRewards::OpenGift() {
  // The normal gift goes first when both timers have run out; the special one then waits for a
  // later look. While both still run, nothing is opened.
  const bool normal = GV::NormalTime <= 0;
  if (!normal && GV::SpecialTime > 0) return;
  // The same button opens and closes the panel, so it is pressed only when the flag says closed,
  // and at the end only when it says open.
  if (!game::UIController::_bSlider) Press("BtnSlider");
  Press("Tab2");
  if (!Press(normal ? "GiftPanel/GiftNormal/BtnOpen" : "GiftPanel/GiftSpecial/BtnOpen")) return;
  ++counts_.gifts;
  // The hero it shows is taken with the window's confirm, the newest window of its kind.
  game::WindowsNewHero* shown = nullptr;
  // The list is in creation order, so its last entry is the newest window.
  if (const auto& windows = lookup_.With<game::WindowsNewHero>(); !windows.empty())
    if (engine::GameObject* o = windows.back().get()) shown = o->GetComponent<game::WindowsNewHero>();
  if (shown && HP::IsHero(shown->iD)) {
    // Read before the confirm, so that a hero hired by this very click still counts as new and not
    // as souls.
    const bool hired = HP::HeroUnlock[static_cast<size_t>(shown->iD)] != 0;
    engine::GameObject* ok = game::WindowsNewHero::FindConfirmButton(shown->gameObject());
    auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
    if (button && button->Click()) {
      if (hired) counts_.giftSouls += game::WindowsNewHero::kSoulsForKnownHero;
      else ++counts_.giftHeroes;
    }
  }
  if (game::UIController::_bSlider) Press("BtnSlider");
}

void SimRewards::TakeCalendar() {
  // The day is checked first, so the calendar window is not opened again at every look once its
  // reward is taken.
  if (game::WindowsDailyGift::TakenToday(scene_) || !Press("BtnEverday")) return;
  const int day = game::WindowsDailyGift::DayIndex(GV::DayOfWeek);
  // A negative index means no entry in kWeek. The reward is then skipped, but the window opened
  // above is still closed below.
  if (day >= 0 && Press("UI_Everday/Content/BtnAccept")) {
    const auto& r = game::WindowsDailyGift::kWeek[static_cast<size_t>(day)];
    ++counts_.calendarDays;
    switch (r.grant) {
      case game::WindowsDailyGift::Grant::Jewel: counts_.calendarDiamond += r.total; break;
      case game::WindowsDailyGift::Grant::Crystal: counts_.calendarCrystal += r.total; break;
      case game::WindowsDailyGift::Grant::HeroSoul: counts_.calendarSouls += game::WindowsDailyGift::kSouls; break;
    }
  }
  Press("UI_Everday/Content/BtnClose");
}

// Ends in one of three ways: a robot with time left is kept, the diamonds are saved for a hero's
// rank, or a new robot is rented.
void SimRewards::RentRobot() {
  using game::WindowsAutotap;
  for (int i = 0; i < WindowsAutotap::kRobots; ++i)
    if (GV::AutoTime[static_cast<size_t>(i)] > 0) {
      // A robot left paused in the save goes on.
      if (!game::PlayerProperties::isAuto && Press("BtnRobot")) {
        // Robot rows are named from 1 while AutoTime is indexed from 0, so index 0 is Robot1.
        Press(("UI_Robot/Content/Robot" + std::to_string(i + 1) + "/BtnOpen").c_str());
        Press("UI_Robot/Content/BtnClose");
      }
      return;
    }
  // Diamonds go to a hero's rank first when one is ready and paid for.
  for (int h = 0; h < HP::kHeroCount; ++h) {
    const auto i = static_cast<size_t>(h);
    // Applies to a hired hero whose star rank stands at -1 and whose next rank the diamonds at
    // hand already cover. One such hero is enough to put off the rent.
    if (HP::HeroUnlock[i] != 0 && HP::HeroStarArmyRank[i] == -1 &&
        GV::Jewel >= game::WindowsHeroSkill::RankUpPrice(HP::HeroArmyRank[i]))
      return;
  }
  int robot = -1;
  // The last affordable index wins: if only robots 0 and 1 can be paid for, robot ends at 1. It
  // stays -1 when none can.
  for (int e = 0; e < WindowsAutotap::kRobots; ++e)
    if (GV::Jewel >= WindowsAutotap::Price[static_cast<size_t>(e)]) robot = e;
  if (robot < 0 || !Press("BtnRobot")) return;
  // A click alone is no proof of a rent; it counts only once the robot has time on its clock.
  if (Press(("UI_Robot/Content/Robot" + std::to_string(robot + 1) + "/BtnOpen").c_str()) &&
      GV::AutoTime[static_cast<size_t>(robot)] > 0) {
    ++counts_.robots;
    counts_.robotDiamond += WindowsAutotap::Price[static_cast<size_t>(robot)];
  }
  Press("UI_Robot/Content/BtnClose");
}

}  // namespace app
