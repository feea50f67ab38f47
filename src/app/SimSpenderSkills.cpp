// The greedy player's active skills and diamond shopping (the rest of SimSpender).
#include <cmath>
#include <limits>

#include "app/SimSpender.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/core/PlayerProperties.h"
#include "game/features/WindowsUIConvert.h"
#include "game/screens/UIHero.h"
#include "game/screens/UISkin.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/scene/Scene.h"

namespace app {

using game::GameVariables;
using HP = game::HeroProperties;
using PP = game::PlayerProperties;

namespace {

// A skill is saved for once it costs no more than this many of the dearest level on sale (the
// levels the bot is buying anyway).
constexpr double kSaveForSkill = 3.0;
constexpr int kMaxDiamondBuys = 20;

float StarPrice(std::size_t h) {
  return std::exp2(static_cast<float>(HP::HeroArmyRank[h] - 1)) * static_cast<float>(1 + HP::HeroStarArmyRank[h]);
}

}  // namespace

void SimSpender::FindSkillRows() {
  skillsSearched_ = true;
  for (engine::GameObject* o : scene_.AllObjects())
    if (auto* row = o->GetComponent<game::UISkin>()) skills_.emplace_back(row);
}

bool SimSpender::SavingForSkill() const {
  double next = std::numeric_limits<double>::infinity();
  for (const auto& ref : skills_) {
    const game::UISkin* row = ref.get();
    if (row && row->index >= 0 && row->index < 6 && PP::PlayerSkinUnlock[static_cast<std::size_t>(row->index)] == 0)
      next = std::min(next, game::UISkin::PriceSkill[static_cast<std::size_t>(row->index)]);
  }
  if (!std::isfinite(next) || GameVariables::Gold >= next) return false;
  double dearest = PP::PlayerPrice;
  for (const auto& ref : heroes_) {
    const game::UIHero* row = ref.get();
    if (!row || !HP::IsHero(row->heroID) || HP::HeroUnlock[static_cast<std::size_t>(row->heroID)] == 0) continue;
    dearest = std::max(dearest, HP::PriceAtLevel(row->heroID, HP::HeroLevel[static_cast<std::size_t>(row->heroID)]));
  }
  return next <= kSaveForSkill * dearest;
}

void SimSpender::BuySkillsAndSouls() {
  if (!skillsSearched_) FindSkillRows();
  for (auto& ref : skills_) {
    game::UISkin* row = ref.get();
    if (!row || row->index < 0 || row->index >= 6) continue;
    const auto k = static_cast<std::size_t>(row->index);
    if (PP::PlayerSkinUnlock[k] != 0 || GameVariables::Gold < game::UISkin::PriceSkill[k]) continue;
    if (Reveal(row->gameObject()) && Press(row->gameObject().FindChild("BtnUpgrade")) && PP::PlayerSkinUnlock[k] != 0)
      ++counts_.skillUnlocks;
  }

  // A rank-up waiting for diamonds comes first: the rest only spends above its price.
  double reserve = 0;
  for (std::size_t h = 0; h < HP::HeroUnlock.size(); ++h)
    if (HP::HeroUnlock[h] != 0 && HP::HeroStarArmyRank[h] == -1 && HP::HeroArmyRank[h] < 5) {
      const double p = game::WindowsHeroSkill::RankUpPrice(HP::HeroArmyRank[h]);
      reserve = reserve == 0 ? p : std::min(reserve, p);
    }

  for (int buys = 0; buys < kMaxDiamondBuys; ++buys) {
    // The cheapest of: the next level of each unlocked skill, the souls of the top hero's star.
    double best = std::numeric_limits<double>::infinity();
    game::UISkin* skill = nullptr;
    for (auto& ref : skills_) {
      game::UISkin* row = ref.get();
      if (!row || row->index < 0 || row->index >= 6) continue;
      const auto k = static_cast<std::size_t>(row->index);
      if (PP::PlayerSkinUnlock[k] == 0 || PP::PlayerSkinLevel[k] >= game::UISkin::kMaxLevel) continue;
      if (row->GetPrice() < best) {
        best = row->GetPrice();
        skill = row;
      }
    }
    game::UIHero* top = nullptr;
    double topDamage = 0;
    for (auto& ref : heroes_) {
      game::UIHero* row = ref.get();
      if (!row || !HP::IsHero(row->heroID)) continue;
      const auto h = static_cast<std::size_t>(row->heroID);
      if (HP::HeroUnlock[h] == 0) continue;
      const double damage = HP::GetDamageOfHero(row->heroID);
      if (damage > topDamage) {
        topDamage = damage;
        top = row;
      }
    }
    bool souls = false;
    if (top) {
      const auto h = static_cast<std::size_t>(top->heroID);
      const int S = HP::HeroStarArmyRank[h];
      const float price = StarPrice(h);
      // Only a star the souls held do not cover yet, and never past the end of the track.
      if (S >= 0 && S < 5 && HP::HeroArmyRank[h] <= 5 && static_cast<float>(HP::HeroSoul[h]) < price &&
          price * 10.0 < best) {
        best = price * 10.0;
        souls = true;
      }
    }
    if (!std::isfinite(best) || GameVariables::Jewel - best < reserve) return;
    const double before = GameVariables::Jewel;
    if (souls) {
      if (!BuySoulsForStar(*top)) return;
      ++counts_.soulOffers;
    } else {
      const int level = PP::PlayerSkinLevel[static_cast<std::size_t>(skill->index)];
      if (!Reveal(skill->gameObject()) || !Press(skill->gameObject().FindChild("BtnUpgrade")) ||
          PP::PlayerSkinLevel[static_cast<std::size_t>(skill->index)] == level)
        return;
      ++counts_.skillLevels;
    }
    counts_.diamondsSpent += before - GameVariables::Jewel;
    // The conversion dialog zooms away after a purchase; the next offer waits for a later trip.
    if (souls) return;
  }
}

// In the hero's window: the upgrade press offers the missing souls, OK buys them, and the next
// press buys the star, as a player would.
bool SimSpender::BuySoulsForStar(game::UIHero& row) {
  game::WindowsHeroSkill* window = window_.get();
  if (!window || window->closing() || !Reveal(row.gameObject()) || !Press(row.gameObject().FindChild("BtnSkill")))
    return false;
  engine::GameObject* up = window->Popup ? window->Popup->FindChild("BtnUpgrade") : nullptr;
  engine::GameObject* dialog = window->UI_DialogConvert.get();
  auto* convert = dialog ? dialog->GetComponent<game::WindowsUIConvert>() : nullptr;
  bool bought = false;
  if (convert && !convert->closing() && Press(up) && dialog->activeSelf()) {
    engine::GameObject* content = convert->Content.get();
    const auto h = static_cast<std::size_t>(row.heroID);
    const int soulsBefore = HP::HeroSoul[h];
    if (content && Press(content->FindChild("BtnOK")) && HP::HeroSoul[h] > soulsBefore) {
      const int stars = HP::HeroStarArmyRank[h];
      Press(up);
      bought = HP::HeroStarArmyRank[h] != stars;
      if (bought) ++counts_.stars;
    }
  }
  window->onClickClose();
  return bought;
}

}  // namespace app
