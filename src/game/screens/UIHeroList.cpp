#include "game/screens/UIHeroList.h"

#include <algorithm>
#include <limits>

#include "game/core/Bitwise.h"
#include "game/core/EventManager.h"
#include "game/core/GameVariables.h"
#include "game/screens/UIHero.h"
#include "platform/scene/GameObject.h"

namespace game {

using HP = HeroProperties;

using bitwise::Bits;
using bitwise::Same;
using bitwise::SameAt;

UIHeroList& UIHeroList::Of(UIHero& row) {
  engine::GameObject* host = row.gameObject().parent();
  if (!host) host = &row.gameObject();
  // Made by the first row, so usually the parent's last component: thirty rows wake in one frame.
  if (!host->components().empty())
    if (auto* list = dynamic_cast<UIHeroList*>(host->components().back().get())) return *list;
  if (auto* list = host->GetComponent<UIHeroList>()) return *list;
  return host->AddComponent<UIHeroList>();
}

// One subscription for the list's rows instead of two a row; each row ignores what comes while
// it is hidden, as it did with its own.
void UIHeroList::Awake() {
  EventManager::HeroArmyRankListener.Subscribe(this, &UIHeroList::OnHeroArmyRank);
  EventManager::HeroStarArmyRankListener.Subscribe(this, &UIHeroList::OnHeroStarArmyRank);
}

void UIHeroList::OnDestroy() {
  EventManager::HeroArmyRankListener.Unsubscribe(this, &UIHeroList::OnHeroArmyRank);
  EventManager::HeroStarArmyRankListener.Unsubscribe(this, &UIHeroList::OnHeroStarArmyRank);
}

// Indexed, though rows leave only in their OnDestroy, at the frame's end, never from a handler.
void UIHeroList::OnHeroArmyRank() {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->OnHeroArmyRankListener();
}

void UIHeroList::OnHeroStarArmyRank() {
  for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->OnHeroStarArmyRankListener();
}

void UIHeroList::Join(UIHero& row) {
  if (HeroProperties::IsHero(row.heroID)) {
    const std::uint32_t bit = std::uint32_t{1} << row.heroID;
    heroShared_ = heroShared_ || (heroesJoined_ & bit) != 0;
    heroesJoined_ |= bit;
  }
  rows_.push_back(&row);
  Ask(row);
}

void UIHeroList::Leave(UIHero& row) { std::erase(rows_, &row); }

void UIHeroList::Ask(UIHero& row) {
  row.due_ = true;
  asked_ = true;
}

// Bit for bit: a value read back as NaN must not look moved every frame.
bool UIHeroList::TablesMoved() const {
  return !Same(kept_.soul, HP::HeroSoul.raw) || !Same(kept_.price, HP::HeroPrice.raw) ||
         !Same(kept_.damage, HP::HeroDamage.raw) || !Same(kept_.unlock, HP::HeroUnlock.raw) ||
         !Same(kept_.percent, HP::HeroDamagePercent.raw) || !Same(kept_.rankDamage, HP::HeroArmyRankDamage.raw) ||
         !Same(kept_.item, HP::HeroItem.raw) || !Same(kept_.rank, HP::HeroArmyRank.raw) ||
         !Same(kept_.star, HP::HeroStarArmyRank.raw);
}

bool UIHeroList::HeroMoved(int hero) const {
  const auto h = static_cast<std::size_t>(hero);
  return !SameAt(kept_.soul, HP::HeroSoul.raw, h) || !SameAt(kept_.price, HP::HeroPrice.raw, h) ||
         !SameAt(kept_.damage, HP::HeroDamage.raw, h) || !SameAt(kept_.unlock, HP::HeroUnlock.raw, h) ||
         !SameAt(kept_.percent, HP::HeroDamagePercent.raw, h) ||
         !SameAt(kept_.rankDamage, HP::HeroArmyRankDamage.raw, h) || !SameAt(kept_.item, HP::HeroItem.raw, h) ||
         !SameAt(kept_.rank, HP::HeroArmyRank.raw, h) || !SameAt(kept_.star, HP::HeroStarArmyRank.raw, h);
}

// The tables as the pass leaves them (copied again only when a count moved: otherwise the copy
// already holds what they hold), the crystals, and the gold band of the rows it left.
void UIHeroList::Keep(double goldLow, double goldHigh) {
  const std::uint64_t changes = HP::CountedChanges();
  if (!keptValid_ || changes != keptChanges_) {
    kept_ = {HP::HeroUnlock.raw,        HP::HeroSoul.raw,          HP::HeroItem.raw,
             HP::HeroArmyRank.raw,      HP::HeroStarArmyRank.raw,  HP::HeroDamagePercent.raw,
             HP::HeroArmyRankDamage.raw, HP::HeroDamage.raw,       HP::HeroPrice.raw};
    keptChanges_ = changes;
  }
  diamondBits_ = Bits(GameVariables::Diamond);
  goldLow_ = goldLow;
  goldHigh_ = goldHigh;
  keptValid_ = true;
}

// Most frames nothing a row shows moved: this check is all they cost.
void UIHeroList::Update(float) {
  const double gold = GameVariables::Gold;
  if (keptValid_ && !asked_ && Bits(GameVariables::Diamond) == diamondBits_ && gold >= goldLow_ && gold < goldHigh_ &&
      HP::CountedChanges() == keptChanges_)
    return;
  Pass();
}

void UIHeroList::Pass() {
  const double gold = GameVariables::Gold;
  const bool first = !keptValid_;
  // A new crystal count changes every unlocked row; gold changes only the rows whose price it
  // crossed; the tables are compared only when one of them counted a change since the last pass.
  const bool crystals = !first && Bits(GameVariables::Diamond) != diamondBits_;
  const bool goldCrossed = !(gold >= goldLow_ && gold < goldHigh_);
  bool tables = false;
  if (!first && HP::CountedChanges() != keptChanges_) {
    tables = TablesMoved();
    if (!tables) keptChanges_ = HP::CountedChanges();  // changed and changed back: the copy still holds
  }
  if (!first && !crystals && !goldCrossed && !tables && !asked_) return;
  asked_ = false;
  // The band of gold within which no row's "can afford" look goes stale: above the highest price
  // shown as affordable, below the lowest shown as not. A NaN price is never affordable: no bound.
  double goldLow = -std::numeric_limits<double>::infinity();
  double goldHigh = std::numeric_limits<double>::infinity();
  const auto bound = [&](const UIHero& row) {
    if (!row.shown_) return;
    const double price = row.shown_->price;
    if (row.shown_->goldOk) goldLow = std::max(goldLow, price);
    else if (price < goldHigh) goldHigh = price;
  };
  // Indexed: a row's redraw makes skill icons, never rows, but stays safe if one joins.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    UIHero& row = *rows_[i];
    if (!row.Runs()) continue;
    const bool crossed = goldCrossed && row.shown_ && (gold >= row.shown_->price) != row.shown_->goldOk;
    const bool moved = first || row.due_ || crossed || (tables && HeroMoved(row.heroID));
    if (!moved && !crystals) {
      bound(row);
      continue;
    }
    row.due_ = false;
    // Nothing but the crystals moved for a row that was not asked: the rest it shows still stands.
    const UIHero::Drew drew = moved ? row.RefreshIfMoved() : row.RefreshCrystals();
    bound(row);
    if (drew != UIHero::Drew::All) continue;
    // Its redraw may have priced its hero again: it looks again at the next pass, as when each
    // row asked itself every frame, and so does every other row of that hero, the later ones in
    // this pass. A redraw of the crystals alone writes no table.
    Ask(row);
    if (heroShared_)
      for (UIHero* other : rows_)
        if (other->heroID == row.heroID) Ask(*other);
  }
  Keep(goldLow, goldHigh);
}

}  // namespace game
