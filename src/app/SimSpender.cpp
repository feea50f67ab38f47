/*
 * Turns elapsed game time into shopping trips that read prices and levels from the static game
 * state and buy by clicking the scene's own buttons. Each trip runs in a fixed order: souls and
 * ranks, then skills and diamonds, then levels with the gold that is left. The rows are searched
 * for once and held as references, which are checked for null before use. Reveal must succeed
 * before a row's button is pressed, since the row may sit in a closed panel or another tab.
 */
#include "app/SimSpender.h"

#include <cmath>

#include "game/battle/Player.h"
#include "game/content/SpendingTemplates.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/screens/UIController.h"
#include "game/screens/UIHero.h"
#include "game/screens/UIPlayer.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/input/Button.h"
#include "platform/scene/Scene.h"

namespace app {

using game::GameVariables;
using HP = game::HeroProperties;
using PP = game::PlayerProperties;

SimSpender::SimSpender(engine::Scene& scene, double tapsPerSecond) : scene_(scene), tapsPerSecond_(tapsPerSecond) {
  // A scene loaded with its HUD holds every row already: they are found here, since looking
  // walks every object, rather than in the frame of the first trip.
  LookForRows();
  // Without hero rows searched_ stays false, so the first trip looks again and builds its own rows
  // only if there are still none.
  if (heroes_.empty()) return;
  searched_ = true;
  FindSkillRows();
}

double SimSpender::PlayerLevelGain(double tapsPerSecond) {
  const double L = PP::PlayerLevel;
  // Damage grows as L * 1.05^L, so the gain is the difference between two levels: from level 1 to
  // 2 it is 2 * 1.1025 - 1.05 = 1.155, before the multipliers.
  const double more = (L + 1) * std::pow(1.05, L + 1) - L * std::pow(1.05, L);
  return more * static_cast<double>(PP::PlayerDamagePercent) * static_cast<double>(PP::PlayerSkinPercentage[4]) *
         tapsPerSecond;
}

double SimSpender::HeroLevelGain(int hero) {
  if (!HP::IsHero(hero)) return 0;
  const auto h = static_cast<std::size_t>(hero);
  const int L = HP::HeroLevel[h];
  const double more = HP::DamageAtLevel(hero, L + 1) - HP::DamageAtLevel(hero, L);
  // The bonuses add up before they multiply the gain; each item counts 0.5, so two items add 1.0
  // to the factor.
  const float f = HP::HeroDamagePercent[h] + HP::HeroArmyRankDamage[h] + static_cast<float>(HP::HeroItem[h]) * 0.5f;
  return more * static_cast<double>(f) / 5.0;  // a hit every 5 s, as the HUD counts DPS
}

void SimSpender::BeforeFrame(float dt) {
  clock_ += dt;
  if (clock_ < kEverySeconds) return;
  // The overshoot is dropped, so one very long frame causes a single trip and not several in a
  // row.
  clock_ = 0;
  Trip();
}

void SimSpender::LookForRows() {
  // Emptied first because a second search would otherwise list each hero twice.
  heroes_.clear();
  for (engine::GameObject* o : scene_.AllObjects()) {
    if (auto* row = o->GetComponent<game::UIHero>()) heroes_.emplace_back(row);
    if (auto* row = o->GetComponent<game::UIPlayer>()) player_.Reset(row);
    if (auto* w = o->GetComponent<game::WindowsHeroSkill>()) window_.Reset(w);
  }
}

void SimSpender::FindRows() {
  searched_ = true;
  LookForRows();
  if (!heroes_.empty()) return;
  // A scene without the hero list (no HUD): give the bot the rows a HUD would hold.
  // Closed between trips, like a panel a player opens only to shop.
  engine::GameObject& shop = scene_.CreateObject("SimShop");
  shop.layer = engine::Layers::UI;
  shop.transform().SetLocalPosition({100.0f, 0.0f, 0.0f});  // out of every camera's view
  shop.SetActive(false);
  shop_.Reset(&shop);
  // The window comes before the hero rows because their builder takes a pointer to it.
  engine::GameObject& window = game::SpendingTemplates::BuildHeroSkillWindow(scene_, &shop, nullptr);
  window_.Reset(window.GetComponent<game::WindowsHeroSkill>());
  engine::GameObject& heroes = scene_.CreateObject("Heroes", &shop);
  game::SpendingTemplates::BuildHeroRows(scene_, heroes, &window);
  engine::GameObject& player = scene_.CreateObject("Player", &shop);
  engine::GameObject* character = scene_.Find("Player");
  game::SpendingTemplates::BuildPlayerRows(scene_, player, character ? character->GetComponent<game::Player>() : nullptr);
  for (engine::GameObject* o : scene_.AllObjects()) {
    if (auto* row = o->GetComponent<game::UIHero>()) heroes_.emplace_back(row);
    if (auto* row = o->GetComponent<game::UIPlayer>()) player_.Reset(row);
  }
}

// Brings a row on screen the way a player would: open the panel, pick the tab that holds it.
bool SimSpender::Reveal(engine::GameObject& obj) {
  if (obj.activeInHierarchy()) return true;
  engine::GameObject* hudObj = scene_.FindWithTag(game::UIController::kTag);
  auto* hud = hudObj ? hudObj->GetComponent<game::UIController>() : nullptr;
  if (!hud) return false;
  // The same handle also closes the panel, as ClosePanel relies on, so it is pressed only while
  // the panel is shut.
  if (!game::UIController::_bSlider)
    if (auto* handle = hud->BtnSlider.get()) Press(&handle->gameObject());
  for (std::size_t i = 0; i < hud->TabContents.size() && i < hud->SwitchButtons.size(); ++i) {
    engine::GameObject* content = hud->TabContents[i].get();
    if (content && obj.transform().IsChildOf(content->transform())) Press(hud->SwitchButtons[i].get());
  }
  // Visibility is read again after the presses: a refused click or a row outside the tabs gives
  // false, and the caller buys nothing.
  return obj.activeInHierarchy();
}

bool SimSpender::Press(engine::GameObject* button) {
  if (!button) return false;
  auto* b = button->GetComponent<engine::Button>();
  // True means only that the click was accepted; callers that need proof of a purchase compare the
  // level before and after.
  return b && b->Click();
}

void SimSpender::ClosePanel() {
  if (!game::UIController::_bSlider) return;
  engine::GameObject* hudObj = scene_.FindWithTag(game::UIController::kTag);
  auto* hud = hudObj ? hudObj->GetComponent<game::UIController>() : nullptr;
  if (hud)
    if (auto* handle = hud->BtnSlider.get()) Press(&handle->gameObject());
}

void SimSpender::Trip() {
  if (!searched_) FindRows();
  // A player who had the panel open keeps it open; one who opened it to shop closes it.
  const bool panelWasOpen = game::UIController::_bSlider;
  // Switched on before any buying so that Reveal finds the bot's own rows active at once and needs
  // no HUD.
  if (auto* shop = shop_.get()) shop->SetActive(true);
  BuySoulsAndRanks();
  BuySkillsAndSouls();
  BuyLevels();
  if (!panelWasOpen) ClosePanel();
  if (auto* shop = shop_.get()) shop->SetActive(false);
}

void SimSpender::BuySoulsAndRanks() {
  bool opened = false;
  for (auto& ref : heroes_) {
    game::UIHero* row = ref.get();
    if (!row || !HP::IsHero(row->heroID)) continue;
    const auto h = static_cast<std::size_t>(row->heroID);
    if (HP::HeroUnlock[h] == 0) {
      if (HP::HeroSoul[h] >= game::UIHero::kSoulsToUnlock && Reveal(row->gameObject()) &&
          Press(row->gameObject().FindChild("BtnUpgrade")))
        ++counts_.heroUnlocks;
      continue;
    }
    const int A = HP::HeroArmyRank[h];
    const int S = HP::HeroStarArmyRank[h];
    // A star costs 2^(A-1) * (1+S) souls, with A capped at 5: rank 3 with two stars needs 4 * 3 =
    // 12. S == -1 means a rank-up paid in diamonds is due instead.
    const bool star = S >= 0 && S < 5 && HP::HeroSoul[h] >= (1 << (std::min(A, 5) - 1)) * (1 + S);
    const bool rank = S == -1 && GameVariables::Jewel >= game::WindowsHeroSkill::RankUpPrice(A);
    if (!star && !rank) continue;
    game::WindowsHeroSkill* window = window_.get();
    if (!window || window->closing() || !Reveal(row->gameObject()) ||
        !Press(row->gameObject().FindChild("BtnSkill")))
      continue;
    opened = true;
    engine::GameObject* up = window->Popup ? window->Popup->FindChild("BtnUpgrade") : nullptr;
    // Star and rank are read afresh on each pass, since a press can change them and move the price
    // from souls to diamonds. The bound ends the loop even if presses keep being accepted.
    for (int i = 0; i < 12; ++i) {
      const int s = HP::HeroStarArmyRank[h];
      const int a = HP::HeroArmyRank[h];
      // Only what souls or diamonds already cover: never the soul offer.
      if (s == -1 ? GameVariables::Jewel < game::WindowsHeroSkill::RankUpPrice(a)
                  : (s >= 5 || static_cast<float>(HP::HeroSoul[h]) < window->PriceSoul))
        break;
      if (!Press(up)) break;
      if (s == -1) ++counts_.rankUps;
      else ++counts_.stars;
    }
  }
  // All heroes share one window, so it is closed once, after the last of them.
  if (opened)
    if (auto* window = window_.get()) window->onClickClose();
}

void SimSpender::BuyLevels() {
  // Levels would eat the gold being saved, so the whole step is skipped while a skill is near.
  if (SavingForSkill()) return;
  for (int presses = 0; presses < kMaxPressesPerTrip; ++presses) {
    // The best damage per gold among the levels on sale.
    double best = PlayerLevelGain(tapsPerSecond_) / PP::PlayerPrice;
    game::UIHero* bestHero = nullptr;
    if (GameVariables::Diamond >= 1) {
      for (auto& ref : heroes_) {
        game::UIHero* row = ref.get();
        if (!row || !HP::IsHero(row->heroID)) continue;
        const auto h = static_cast<std::size_t>(row->heroID);
        if (HP::HeroUnlock[h] == 0 || HP::HeroLevel[h] >= game::UIHero::kMaxLevel) continue;
        const double value = HeroLevelGain(row->heroID) / HP::PriceAtLevel(row->heroID, HP::HeroLevel[h]);
        // The player's level is the value to beat, so a tie stays with it and a null bestHero
        // means it won.
        if (value > best) {
          best = value;
          bestHero = row;
        }
      }
    }
    if (bestHero) {
      const int id = bestHero->heroID;
      // When the best level is too dear the trip ends without buying a lesser one, and the gold
      // builds up for it.
      if (GameVariables::Gold < HP::PriceAtLevel(id, HP::HeroLevel[static_cast<std::size_t>(id)])) return;
      const int before = HP::HeroLevel[static_cast<std::size_t>(id)];
      if (!Reveal(bestHero->gameObject()) || !Press(bestHero->gameObject().FindChild("BtnUpgrade"))) return;
      // A press that leaves the level unchanged would be repeated up to the press limit, so it
      // ends the trip.
      if (HP::HeroLevel[static_cast<std::size_t>(id)] == before) return;
      ++counts_.heroLevels;
      continue;
    }
    game::UIPlayer* row = player_.get();
    if (!row || GameVariables::Gold < PP::PlayerPrice) return;
    const double level = PP::PlayerLevel;
    if (!Reveal(row->gameObject()) || !Press(row->gameObject().FindChild("BtnUpgrade"))) return;
    if (PP::PlayerLevel == level) return;
    ++counts_.playerLevels;
  }
}

}  // namespace app
