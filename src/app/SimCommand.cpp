/*
 * Runs the game without a window, with a bot pressing its buttons, and turns the outcome into a
 * report. AddSimCommand binds the command line to a SimOptions, its callback hands a copy to
 * RunSim, and RunSim calls PlaySim and prints the SimReport as text or JSON. PlaySim steps the
 * session in fixed frames, letting the simulated player act before each step and sampling the CSV
 * and the plot after it. Much of the game's state is static, so PlaySim resets the damage totals
 * and notes the starting counters once the session exists, before the first frame.
 */
#include "app/SimCommand.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/CliNumbers.h"
#include "app/GameSession.h"
#include "app/SimAchievements.h"
#include "app/SimPlot.h"
#include "app/SimBot.h"
#include "app/SimSpender.h"
#include "app/SimSkills.h"
#include "game/battle/Enemy.h"
#include "game/battle/Player.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/core/UltilG.h"
#include "game/persistence/LifeCycleGame.h"
#include "game/screens/UIController.h"
#include "platform/scene/Scene.h"
#include "platform/store/StoreError.h"

namespace app {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kMaxSeconds = 1e7;        // about 116 days of play
constexpr double kMaxTapsPerSecond = 30;   // a tap shows its begin and its end in two frames
constexpr double kCsvEvery = 60;           // seconds of game time between rows

// Repeats the limits of the command line, so a caller that fills SimOptions itself is held to them
// too. The isfinite tests are needed because NaN compares false with everything and would pass
// both range checks.
void Check(const SimOptions& o) {
  if (!std::isfinite(o.seconds) || o.seconds <= 0 || o.seconds > kMaxSeconds)
    throw std::invalid_argument(fmt::format("--seconds must be above 0 and at most {:g}", kMaxSeconds));
  if (!std::isfinite(o.tapsPerSecond) || o.tapsPerSecond < 0 || o.tapsPerSecond > kMaxTapsPerSecond)
    throw std::invalid_argument(fmt::format("--taps-per-second must be 0 to {:g}", kMaxTapsPerSecond));
  if (o.strategy != "tap" && o.strategy != "skills" && o.strategy != "greedy")
    throw std::invalid_argument("unknown --strategy \"" + o.strategy + "\" (tap, skills or greedy)");
  if (o.paying && !o.Spends()) throw std::invalid_argument("--paying is for a bot that spends (greedy or skills)");
}

// Counts entries that are exactly 1; any other value, not just 0, is left out. PlaySim calls it
// before and after the run and reports the difference.
int HeroesUnlocked() {
  int n = 0;
  for (int unlocked : game::HeroProperties::HeroUnlock) n += unlocked == 1;
  return n;
}

// Starts with a carriage return and writes no newline, so each call redraws the same terminal
// line. With 300 of 600 seconds done, f is 0.5, which gives 15 marks, 15 blanks and 50%. A total
// of 0 shows as full instead of dividing by it.
void ProgressBar(std::ostream& err, double done, double total) {
  constexpr int kWidth = 30;
  const double f = total > 0 ? std::min(done / total, 1.0) : 1.0;
  const int filled = static_cast<int>(f * kWidth);
  err << fmt::format("\r[{}{}] {:3.0f}%  stage {}  wave {}/10 ", std::string(filled, '#'),
                     std::string(kWidth - filled, ' '), f * 100, game::GameVariables::Stage,
                     game::GameVariables::Wave)
      << std::flush;
}

}  // namespace

// Plays one whole run and returns its figures. The options are checked before any file is opened,
// so a bad value cannot empty an existing CSV or plot. Bad options and unwritable paths leave as
// exceptions, which RunSim turns into messages. A null progress means no bar.
SimReport PlaySim(const SimOptions& o, std::ostream* progress) {
  Check(o);
  std::ofstream csv;
  if (o.csv) {
    csv.open(*o.csv, std::ios::out | std::ios::trunc);
    if (!csv) throw std::invalid_argument("cannot write " + *o.csv);
    csv << "game_seconds,stage,gold,tap_damage,dps,wave,kills,bosses,diamond,crystal,taps\n";
  }

  // Opened before playing, so a path that cannot be written fails at once.
  std::ofstream plotFile;
  std::optional<SimPlot> plot;
  if (o.plot) {
    plotFile.open(*o.plot, std::ios::out | std::ios::trunc);
    if (!plotFile) throw std::invalid_argument("cannot write " + *o.plot);
    plot.emplace(o.seconds);
  }

  SessionConfig config;
  if (o.store) config.storePath = *o.store;
  config.storeMustOpen = true;
  config.adTraces = false;  // the report counts what the ads did; their traces would cross the bar
  config.seed = o.seed;
  config.skipTutorialOnNewGame = !o.tutorial;
  GameSession session(config);
  game::Enemy::DamageTaken = {};
  // Starting values, read after the session is made so that progress a save already holds is not
  // credited to this run. A save that begins with 1200 kills and ends with 1500 reports 300.
  const int tapsBefore = game::GameVariables::TapCount;
  const int killsBefore = game::GameVariables::MonsterKilled;
  const int bossesBefore = game::GameVariables::BossKilled;
  const int heroesBefore = HeroesUnlocked();

  SimReport r;
  const auto wallStart = std::chrono::steady_clock::now();
  auto lastBar = wallStart;
  engine::Scene& scene = session.scene();
  SimBot bot(scene, o.tapsPerSecond);
  // The helpers that buy or collect exist only for a strategy that spends. Under "tap" these
  // optionals stay empty, and the loop and the report below test each one before using it.
  std::optional<SimSpender> spender;
  if (o.Spends()) spender.emplace(scene, o.tapsPerSecond);
  std::optional<SimAchievements> achievements;
  if (o.Spends()) achievements.emplace(scene);
  std::optional<SimShopper> shopper;
  if (o.Spends()) shopper.emplace(scene, o.tapsPerSecond, o.paying);
  std::optional<SimRewards> rewards;
  if (o.Spends()) rewards.emplace(scene);
  SimSkills skills(scene);
  // Only "greedy" presses the active skills and touches angels. "skills" still buys and collects
  // as greedy does, but leaves both of these alone.
  const bool useSkills = o.strategy == "greedy";
  SimAds ads(scene, session.ads(), o.strategy == "greedy");
  std::optional<SimTutorial> tutorial;
  if (o.tutorial) tutorial.emplace(scene, bot);
  // Session time, not game time, sets the length of the loop, so frames spent behind ads use it up
  // too. 600 seconds come to 36000 frames, and a fraction of a frame rounds up to a whole one.
  const auto frames = static_cast<long long>(std::ceil(o.seconds / kFrame));
  long long adFrames = 0;  // the scene stood still behind a full-screen ad
  double nextRow = 0;
  // The order within a frame matters: the player acts first, then the scene steps, then the
  // samples are taken, so each row shows the state after that frame's input.
  for (long long f = 0; f < frames; ++f) {
    // While the tutorial leads, the new player only taps and follows the hand.
    const bool guided = tutorial && !scene.coveredByAd() && tutorial->BeforeFrame(kFrame);
    // Runs behind an ad as well, since SimAds has to see the ad to count it. The cover is tested
    // again on the next line because a button pressed in here may just have started a video, and
    // the other helpers must then hold still in this same frame.
    if (!guided) ads.BeforeFrame(kFrame);
    if (!guided && !scene.coveredByAd()) {  // behind an ad the player waits too
      bot.BeforeFrame(kFrame);
      if (spender) spender->BeforeFrame(kFrame);
      if (achievements) achievements->BeforeFrame(kFrame);
      if (shopper) shopper->BeforeFrame(kFrame);
      if (rewards) rewards->BeforeFrame(kFrame);
      if (useSkills) skills.BeforeFrame();
    }
    // Adds 1 for a covered frame and 0 otherwise. It is taken before the step, so it describes the
    // scene that this frame's step is about to run on.
    adFrames += scene.coveredByAd();
    session.Step(kFrame);
    // The first row comes right after the first step, because nextRow starts at 0. Adding a fixed
    // 60 to nextRow, not to the current time, keeps later rows from drifting: they fall on the
    // first frame at or past 60, 120 and so on. While scene time stands still, no row repeats.
    // Mind the names: the diamond column holds Jewel and the crystal column holds Diamond. The 17
    // digits let a double be read back exactly.
    if (csv.is_open() && scene.time() >= nextRow) {
      nextRow += kCsvEvery;
      csv << fmt::format("{:.2f},{},{:.17g},{:.17g},{:.17g},{},{},{},{:.17g},{:.17g},{}\n", scene.time(),
                         game::GameVariables::Stage, game::GameVariables::Gold,
                         game::UIController::GetPlayerDamage() + game::UIController::GetDamagePercentDPS(),
                         game::UIController::GetDPS(), game::GameVariables::Wave,
                         game::GameVariables::MonsterKilled - killsBefore,
                         game::GameVariables::BossKilled - bossesBefore, game::GameVariables::Jewel,
                         game::GameVariables::Diamond, game::GameVariables::TapCount - tapsBefore);
    }
    // Without a spender the sample gets empty counts, so a "tap" run goes through the same
    // plotting code.
    if (plot && plot->Due(scene.time()))
      plot->Sample(scene.time(), game::GameVariables::Stage, game::GameVariables::Gold, game::UIController::GetDPS(),
                   spender ? spender->counts() : SpendCounts{});
    // Reads the clock only on every 64th frame, then redraws only if more than 100 ms have gone
    // by, so the bar costs the fast loop little.
    if (progress && (f & 63) == 0) {
      const auto now = std::chrono::steady_clock::now();
      if (now - lastBar > std::chrono::milliseconds(100)) {
        lastBar = now;
        ProgressBar(*progress, static_cast<double>(f) * kFrame, o.seconds);
      }
    }
  }
  r.sessionSeconds = static_cast<double>(frames) * kFrame;
  r.adSeconds = static_cast<double>(adFrames) * kFrame;
  r.gameSeconds = scene.time();
  if (plot) {
    plotFile << plot->Svg(fmt::format("tenfold sim: {} strategy, seed {}, {:g} taps a second, {:g} s", o.strategy,
                                      o.seed, o.tapsPerSecond, o.seconds));
    // Closing flushes what is still buffered, so the test after it also catches a write that
    // failed late, on a full disk for instance.
    plotFile.close();
    if (!plotFile) throw std::invalid_argument("cannot write " + *o.plot);
  }
  // From here the helpers' tallies are copied into the report. Where a helper was not made for
  // this strategy, its fields keep the values that SimReport started with.
  r.fights = bot.fights();
  if (tutorial) r.tutorial = tutorial->report();
  if (spender) r.bought = spender->counts();
  if (achievements) {
    r.achievements = achievements->collected();
    r.achievementJewel = achievements->jewelPaid();
  }
  r.skillPresses = skills.presses();
  if (shopper) r.shopped = shopper->counts();
  if (rewards) r.rewards = rewards->counts();
  r.ads = ads.counts();
  session.Quit();  // saves, as a player closing the game does
  // Asked only after Quit, so that a failure of that last save can show up here. The text does not
  // stop the report: RunSim still prints it and then returns 1.
  if (auto* life = game::LifeCycleGame::Instance()) r.saveError = life->writeError();
  if (csv.is_open()) {
    csv.close();
    // Rows may sit in the stream's buffer until close, so only now is it known whether they all
    // reached the file. By this point Quit has run, so a failed CSV does not cost the player's
    // progress.
    if (csv.fail()) throw OutputError("cannot write " + *o.csv + " (the disk may be full)");
  }
  const auto wallEnd = std::chrono::steady_clock::now();
  if (progress) {
    // The loop's last redraw may fall short of the end, so the bar is drawn once more at 100%, and
    // the newline frees the line for whatever is printed next.
    ProgressBar(*progress, o.seconds, o.seconds);
    *progress << '\n';
  }

  // Wall time starts after the session is built and ends after the closing save and the CSV's
  // close. 600 game seconds played in 3 wall seconds give a speed-up of 200; a reading of 0 gives
  // 0 and avoids the division.
  r.wallSeconds = std::chrono::duration<double>(wallEnd - wallStart).count();
  r.speedup = r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0;
  r.stage = game::GameVariables::Stage;
  r.wave = game::GameVariables::Wave;
  r.kills = game::GameVariables::MonsterKilled - killsBefore;
  r.bosses = game::GameVariables::BossKilled - bossesBefore;
  r.gold = game::GameVariables::Gold;
  r.jewel = game::GameVariables::Jewel;
  r.diamond = game::GameVariables::Diamond;
  r.taps = game::GameVariables::TapCount - tapsBefore;
  r.criticalHits = game::Player::TotalCriticalHits;
  r.heroesUnlocked = HeroesUnlocked() - heroesBefore;
  // Slot 1 holds the damage from taps and slot 2 that from heroes. Only these two make up the
  // total, so 300 and 900 give shares of 0.25 and 0.75. If neither did any damage, both shares are
  // 0.
  const double tapDamage = game::Enemy::DamageTaken[1];
  const double heroDamage = game::Enemy::DamageTaken[2];
  const double total = tapDamage + heroDamage;
  r.tapShare = total > 0 ? tapDamage / total : 0;
  r.heroShare = total > 0 ? heroDamage / total : 0;
  return r;
}

// Keeps the streams apart: the report goes to out, while messages and the bar go to err, so JSON
// output can be piped. Returns 0 only if the run finished and the game reported no write error;
// the exceptions caught below give 1 with no report.
int RunSim(const SimOptions& o, std::ostream& out, std::ostream& err) {
  SimReport r;
  try {
    SimOptions run = o;
    // isatty looks at the process's stderr, not at the stream passed in, so err must also be
    // std::cerr. A caller that collects messages in a string stream gets no bar characters in it.
    const bool bar = o.progress && isatty(STDERR_FILENO) && &err == &std::cerr;
    r = PlaySim(run, bar ? &err : nullptr);
  } catch (const std::invalid_argument& e) {
    err << "tenfold sim: " << e.what() << "\n";
    return 1;
  } catch (const OutputError& e) {
    err << "tenfold sim: " << e.what() << "\n";
    return 1;
  } catch (const engine::StoreError& e) {
    err << "tenfold sim: the save cannot be used: " << e.what() << "\n";
    return 1;
  } catch (const SaveUnavailable&) {
    return 1;  // the save's own line has said why
  }

  if (o.json) {
    // The keys carry the names the player sees, as in the text report: "diamond" is r.jewel and
    // "crystal" is r.diamond. Swapping them to match the field names would silently change the
    // meaning for readers of the JSON.
    nlohmann::json j{{"session_seconds", r.sessionSeconds}, {"ad_seconds", r.adSeconds},
                     {"game_seconds", r.gameSeconds}, {"wall_seconds", r.wallSeconds},
                           {"speedup", r.speedup},          {"stage", r.stage},
                           {"wave", r.wave},                {"kills", r.kills},
                           {"bosses", r.bosses},            {"gold", r.gold},
                           {"diamond", r.jewel},            {"crystal", r.diamond},
                           {"taps", r.taps},                {"critical_hits", r.criticalHits},
                           {"fights", r.fights},            {"heroes_unlocked", r.heroesUnlocked},
                           {"tap_damage_share", r.tapShare}, {"hero_damage_share", r.heroShare},
                           {"player_levels", r.bought.playerLevels}, {"hero_levels", r.bought.heroLevels},
                           {"heroes_hired_with_souls", r.bought.heroUnlocks}, {"stars", r.bought.stars},
                           {"rank_ups", r.bought.rankUps}};
    j["skill_unlocks"] = r.bought.skillUnlocks;
    j["skill_levels"] = r.bought.skillLevels;
    j["stars_with_bought_souls"] = r.bought.soulOffers;
    j["diamonds_on_skills_and_souls"] = r.bought.diamondsSpent;
    j["skill_presses"] = r.skillPresses;
    j["achievements_collected"] = r.achievements;
    j["achievement_diamonds"] = r.achievementJewel;
    j["gold_exchanges"] = r.shopped.goldExchanges;
    j["small_boxes"] = r.shopped.smallBoxes;
    j["big_boxes"] = r.shopped.bigBoxes;
    j["diamond_packs"] = r.shopped.packs;
    j["vip_steps"] = r.shopped.vipSteps;
    // This key and "tutorial" are present only when they apply. The other keys are written for
    // each strategy, so a reader can rely on them.
    if (o.Spends()) j["rewards"] = r.rewards.ToJson();
    j["interstitials_shown"] = r.ads.interstitials;
    j["videos_watched"] = r.ads.videos;
    j["angels_caught"] = r.ads.angels;
    j["milestones_taken"] = r.ads.milestones;
    j["bonus_diamond"] = r.ads.diamond;
    j["bonus_gold"] = r.ads.gold;
    j["bonus_crystal"] = r.ads.crystal;
    j["bonus_souls"] = r.ads.souls;
    if (r.tutorial) j["tutorial"] = *r.tutorial;
    out << j.dump() << '\n';
    return r.saveError.empty() ? 0 : 1;
  }
  using game::UltilG;
  out << fmt::format("session time   {:.1f} s, {:.1f} s of it behind full-screen ads\n", r.sessionSeconds,
                     r.adSeconds)
      << fmt::format("game time      {:.1f} s\n", r.gameSeconds)
      << fmt::format("wall time      {:.3f} s\n", r.wallSeconds)
      << fmt::format("speed-up       {:.0f}x real time (game time / wall time)\n", r.speedup)
      << fmt::format("stage          {}\n", r.stage) << fmt::format("wave           {}/10\n", r.wave)
      << fmt::format("kills          {}\n", r.kills) << fmt::format("bosses         {}\n", r.bosses)
      << fmt::format("Gold           {}\n", UltilG::DoubleConvert(r.gold, 2))
      << fmt::format("Diamond        {}\n", UltilG::DoubleConvert(r.jewel, 2))
      << fmt::format("Crystal        {}\n", UltilG::DoubleConvert(r.diamond, 2))
      << fmt::format("taps           {}\n", r.taps)
      << fmt::format("critical hits  {}\n", r.criticalHits)
      << fmt::format("fights again   {}\n", r.fights)
      << fmt::format("heroes         {} unlocked\n", r.heroesUnlocked)
      << fmt::format("damage         {:.0f}% taps, {:.0f}% heroes\n", r.tapShare * 100, r.heroShare * 100)
      << fmt::format("ads            {} interstitials shown, {} videos watched\n", r.ads.interstitials, r.ads.videos)
      << fmt::format("angels         {} caught\n", r.ads.angels)
      << fmt::format("bonus paid     {} Diamond, {} Gold, {} Crystal, {} souls\n",
                     UltilG::DoubleConvert(r.ads.diamond, 2), UltilG::DoubleConvert(r.ads.gold, 2),
                     UltilG::DoubleConvert(r.ads.crystal, 2), r.ads.souls)
      << fmt::format("milestones     {} taken\n", r.ads.milestones);
  // The purchase lines appear only for a strategy that spends, and the line on paid items only if
  // paying was switched on too.
  if (o.Spends())
    out << fmt::format("bought         {} character levels, {} hero levels, {} heroes for souls, {} stars, "
                       "{} rank-ups\n",
                       r.bought.playerLevels, r.bought.heroLevels, r.bought.heroUnlocks, r.bought.stars,
                       r.bought.rankUps);
  if (o.Spends())
    out << fmt::format("skills         {} unlocked, {} levels, {} presses\n", r.bought.skillUnlocks,
                       r.bought.skillLevels, r.skillPresses)
        << fmt::format("souls bought   for {} stars; {} Diamond on skills and souls\n", r.bought.soulOffers,
                       UltilG::DoubleConvert(r.bought.diamondsSpent, 2))
        << fmt::format("achievements   {} collected, {} Diamond\n", r.achievements,
                       UltilG::DoubleConvert(r.achievementJewel, 2));
  if (o.Spends())
    out << fmt::format("diamonds spent {} gold exchanges, {} small boxes, {} big boxes\n", r.shopped.goldExchanges,
                       r.shopped.smallBoxes, r.shopped.bigBoxes);
  if (o.Spends() && o.paying)
    out << fmt::format("paid for       {} diamond packs, {} VIP steps\n", r.shopped.packs, r.shopped.vipSteps);
  if (o.Spends()) out << r.rewards.ToText();
  if (r.tutorial) WriteTutorialReport(out, *r.tutorial);
  return r.saveError.empty() ? 0 : 1;  // the game has said why, once
}

// Registers the subcommand; nothing runs until the command line is parsed. The result is written
// through exitCode, so the caller's variable must outlive the parsing.
void AddSimCommand(CLI::App& cli, int& exitCode) {
  // CLI11 keeps references to these targets and fills them after this function has returned. They
  // are therefore shared pointers, and the callback's copies keep them alive until then.
  auto o = std::make_shared<SimOptions>();
  auto store = std::make_shared<std::string>();
  auto csv = std::make_shared<std::string>();
  auto plot = std::make_shared<std::string>();
  CLI::App* sim = cli.add_subcommand(
      "sim", "Plays the real game headless with a bot, as fast as the machine allows, and reports");
  sim->add_option("--seconds", o->seconds,
                  "Session time to play (default 600). The game stands still behind a full-screen ad, so the "
                  "report's game time is this less the ads' time, and its speed-up is game time / wall time")
      ->check(RealIn(0, kMaxSeconds, true));
  sim->add_option("--taps-per-second", o->tapsPerSecond, "How fast the bot taps, 0 to 30 (default 8)")
      ->check(RealIn(0, kMaxTapsPerSecond));
  sim->add_option("--seed", o->seed, "Seed of the game's random numbers (default 1)")->check(WholeIn(0, UINT64_MAX));
  sim->add_option("--strategy", o->strategy,
                  "How the bot plays: \"tap\" (tap the battlefield, fight a left boss again when strong "
                  "enough), \"greedy\" (tap, and with the game's buttons buy whatever adds the most damage per "
                  "gold, unlock and level the active skills and press each when it is ready, buy souls for "
                  "stars with diamonds and collect the achievements; the default, as a player spends what they "
                  "earn) or \"skills\" (greedy without pressing the active skills, to measure what they add)");
  // The three paths are bound to plain strings, and an empty one means not given. The callback
  // copies only non-empty ones into the optionals, so passing an empty path is the same as leaving
  // the option out.
  sim->add_option("--store", *store, "Play on this save file (SQLite) instead of a fresh game in memory");
  sim->add_option("--csv", *csv, "Write time, stage, gold, tap damage and DPS (then wave, kills and currencies) every minute of game time to this file");
  sim->add_option("--plot", *plot,
                  "Draw the run into this SVG file (opens in a browser): stage, gold and DPS over game time, gold "
                  "and DPS on a log scale, with the purchases marked");
  sim->add_flag("--json", o->json, "Print the report as one JSON object");
  sim->add_flag("--paying", o->paying,
                "The greedy bot also takes the VIP tiers and a diamond pack whenever diamonds run short, as a "
                "player paying money would (off by default: a simulated game measures play)");
  sim->add_flag("--tutorial", o->tutorial,
                "A new game starts with the tutorial; the bot follows the hand, as a new player would, and the "
                "report says which step it reached and when each closed");
  // The leading exclamation mark makes this a negated flag: giving --no-progress sets o->progress
  // to false.
  sim->add_flag("!--no-progress", o->progress, "No progress bar on stderr");
  sim->callback([o, store, csv, plot, &exitCode] {
    // Works on a copy, so the paths filled in here do not alter the options the parser is bound
    // to.
    SimOptions run = *o;
    if (!store->empty()) run.store = *store;
    if (!csv->empty()) run.csv = *csv;
    if (!plot->empty()) run.plot = *plot;
    exitCode = RunSim(run, std::cout, std::cerr);
  });
}

}  // namespace app
