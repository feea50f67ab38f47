/*
 * Spends diamonds for the bot on timed trips, holding back enough for the upgrades that come
 * first. A trip clears prize and box windows, lets a paying player top up, and then tries a gold
 * exchange, a big box and a small box, ending at the first that succeeds. Reserve sets the
 * diamonds to keep, and BestLevelPrice tells whether an exchange would pay for the next level.
 * Purchases of gold and boxes are recognised by the diamond balance falling, not by the click.
 */
#include "app/SimShopper.h"

#include <algorithm>
#include <limits>

#include "app/SimSpender.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/features/WindowsBank.h"
#include "game/features/WindowsEggBeater.h"
#include "game/features/WindowsUI30.h"
#include "game/features/WindowsUI50.h"
#include "game/features/WindowsVIP.h"
#include "game/screens/UIController.h"
#include "game/screens/UIHero.h"
#include "game/screens/UISkin.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"

namespace app {

using game::GameVariables;
using HP = game::HeroProperties;
using PP = game::PlayerProperties;

SimShopper::SimShopper(engine::Scene& scene, double tapsPerSecond, bool paying)
    : scene_(scene), lookup_(SimLookup::Of(scene)), tapsPerSecond_(tapsPerSecond), paying_(paying) {}

// Diamonds to keep back: the cheapest open rank-up plus the cheapest skill level. With rank-ups at
// 300 and 500 and one skill at 50 it returns 350. A part with no candidate adds 0.
double SimShopper::Reserve() {
  if (!searched_) {
    // The walk over all objects is done once; later calls reuse the references and skip rows that
    // have since died.
    searched_ = true;
    for (engine::GameObject* o : scene_.AllObjects())
      if (auto* row = o->GetComponent<game::UISkin>()) skills_.emplace_back(row);
  }
  double skill = 0;
  for (const auto& ref : skills_) {
    const game::UISkin* row = ref.get();
    // The index goes straight into the per-skill arrays, so rows outside 0 to 5 are passed over.
    if (!row || row->index < 0 || row->index >= 6) continue;
    const auto k = static_cast<size_t>(row->index);
    if (PP::PlayerSkinUnlock[k] == 0 || PP::PlayerSkinLevel[k] >= game::UISkin::kMaxLevel) continue;
    const double price = row->GetPrice();
    // Zero stands for no price found yet, so the first candidate is taken as it is instead of
    // losing to the zero in min.
    skill = skill == 0 ? price : std::min(skill, price);
  }
  double rankUp = 0;
  for (int h = 0; h < HP::kHeroCount; ++h) {
    const auto i = static_cast<size_t>(h);
    // Counts only hired heroes whose star rank stands at -1 and whose army rank is still below 5.
    if (HP::HeroUnlock[i] == 0 || HP::HeroStarArmyRank[i] != -1 || HP::HeroArmyRank[i] >= 5) continue;
    const double price = game::WindowsHeroSkill::RankUpPrice(HP::HeroArmyRank[i]);
    rankUp = rankUp == 0 ? price : std::min(rankUp, price);
  }
  return rankUp + skill;
}

// Price of the level with the most gain per gold, not the cheapest one. If the player's level
// gains 10 for 100 (0.1) and a hero's gains 30 for 200 (0.15), the answer is 200. On a tie the
// earlier candidate stays, starting with the player.
double SimShopper::BestLevelPrice(double tapsPerSecond) {
  double best = SimSpender::PlayerLevelGain(tapsPerSecond) / PP::PlayerPrice;
  double price = PP::PlayerPrice;
  for (int h = 0; h < HP::kHeroCount; ++h) {
    const auto i = static_cast<size_t>(h);
    if (HP::HeroUnlock[i] == 0 || HP::HeroLevel[i] >= game::UIHero::kMaxLevel) continue;
    const double p = HP::PriceAtLevel(h, HP::HeroLevel[i]);
    // Also true for NaN, which a plain p <= 0 would let through to the division.
    if (!(p > 0)) continue;
    const double value = SimSpender::HeroLevelGain(h) / p;
    if (value > best) {
      best = value;
      price = p;
    }
  }
  return price;
}

void SimShopper::BeforeFrame(float dt) {
  clock_ += dt;
  if (clock_ < kEverySeconds) return;
  clock_ = 0;
  Trip();
}

bool SimShopper::Press(engine::GameObject* button) {
  if (!button || !button->activeInHierarchy()) return false;
  auto* b = button->GetComponent<engine::Button>();
  return b && b->Click();
}

void SimShopper::Trip() {
  // A prize waiting for its OK comes first; the box window it brings back is closed again, so
  // the shade does not swallow the taps.
  if (TakePrize()) return;
  CloseBoxWindow();
  if (paying_) Pay();
  // Taken after Pay, so diamonds just bought count. It can be negative, which leaves the checks
  // below to refuse each purchase.
  const double spare = GameVariables::Jewel - Reserve();
  if (spare >= game::WindowsBank::kExchangePrice && Exchange()) return;
  int hired = 0;
  for (int u : HP::HeroUnlock) hired += u != 0;
  // A big box also needs enough hired heroes. If the purchase fails, the small box still gets its
  // chance.
  if (spare >= game::WindowsEggBeater::kBigPrice && hired >= kHeroesForBigBox && Box(true)) return;
  bool earlyStars = false;
  // Looks for a hired hero with star rank 0 to 4 among the first kSmallSoulHeroes; without one,
  // small boxes are left alone.
  for (int h = 0; h < game::WindowsEggBeater::kSmallSoulHeroes; ++h) {
    const auto i = static_cast<size_t>(h);
    earlyStars = earlyStars || (HP::HeroUnlock[i] != 0 && HP::HeroStarArmyRank[i] >= 0 && HP::HeroStarArmyRank[i] < 5);
  }
  if (spare >= game::WindowsEggBeater::kSmallPrice && earlyStars) Box(false);
}

bool SimShopper::TakePrize() {
  for (const auto& ref : lookup_.With<game::WindowsUI30, game::WindowsUI50>()) {
    engine::GameObject* o = ref.get();
    if (!o || !o->activeInHierarchy()) continue;
    engine::GameObject* content = o->FindChild("Content");
    // Press accepts null, so a window without the button only uses up this trip.
    Press(content ? content->FindChild("BtnOK") : nullptr);
    return true;  // dealing or closing: wait for the next trip
  }
  return false;
}

void SimShopper::CloseBoxWindow() {
  if (engine::GameObject* box = lookup_.Find("UI_EggBeater"))
    if (engine::GameObject* content = box->FindChild("Content")) Press(content->FindChild("BtnClose"));
}

bool SimShopper::Exchange() {
  const double gold = game::WindowsBank::GoldOfExchange() * static_cast<double>(GameVariables::IncreaseGoldPercent);
  const double price = BestLevelPrice(tapsPerSecond_);
  // Exchanges only when the gold closes the gap to the best level. At a price of 1000 with 400
  // held, an exchange worth 700 is made, but one worth 500 is not, nor any once 1000 is held.
  if (!(GameVariables::Gold < price && GameVariables::Gold + gold >= price)) return false;
  // The shop shortcut opens the panel on the bank's tab.
  if (!Press(lookup_.Find("BtnBar"))) return false;
  const double before = GameVariables::Jewel;
  Press(lookup_.Find("BtnChange1"));
  // The panel is closed before the result is judged, so a refused exchange does not leave it open.
  if (game::UIController::_bSlider)
    if (engine::GameObject* handle = lookup_.Find("BtnSlider")) Press(handle);
  if (GameVariables::Jewel >= before) return false;
  ++counts_.goldExchanges;
  return true;
}

bool SimShopper::Box(bool big) {
  engine::GameObject* opener = lookup_.Find("BtnEggBeater");
  if (!Press(opener)) return false;
  engine::GameObject* box = lookup_.Find("UI_EggBeater");
  engine::GameObject* content = box ? box->FindChild("Content") : nullptr;
  const double before = GameVariables::Jewel;
  Press(content ? content->FindChild(big ? "Btn500" : "Btn30") : nullptr);
  // No diamonds left the balance, so nothing was bought and the window is closed at once. After a
  // purchase it stays, and the next trip handles the prize before closing it.
  if (GameVariables::Jewel >= before) {
    CloseBoxWindow();
    return false;
  }
  ++(big ? counts_.bigBoxes : counts_.smallBoxes);
  return true;
}

// A paying player: takes the VIP tiers and buys the smallest pack whenever diamonds run short
// of the reserve and an exchange.
void SimShopper::Pay() {
  // Tries at most one tier per trip and counts it only if Vip rose. The window is closed either
  // way.
  if (GameVariables::Vip < game::WindowsVIP::kTiers && Press(lookup_.Find("BtnVIP"))) {
    engine::GameObject* vip = lookup_.Find("UI_VIP");
    engine::GameObject* content = vip ? vip->FindChild("Content") : nullptr;
    const int before = GameVariables::Vip;
    Press(content ? content->FindChild("BtnUpgrade") : nullptr);
    if (GameVariables::Vip > before) ++counts_.vipSteps;
    if (content) Press(content->FindChild("BtnClose"));
  }
  // With a reserve of 350 and an exchange price of 100, a pack is bought only below 450 diamonds.
  // One trip buys at most one pack.
  if (GameVariables::Jewel >= Reserve() + game::WindowsBank::kExchangePrice) return;
  if (!Press(lookup_.Find("BtnBar"))) return;
  if (Press(lookup_.Find("BtnPack1"))) ++counts_.packs;
  if (game::UIController::_bSlider)
    if (engine::GameObject* handle = lookup_.Find("BtnSlider")) Press(handle);
}

}  // namespace app
