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
  return !Same(kept_.soul, HP::HeroSoul) || !Same(kept_.price, HP::HeroPrice) || !Same(kept_.damage, HP::HeroDamage) ||
         !Same(kept_.unlock, HP::HeroUnlock) || !Same(kept_.percent, HP::HeroDamagePercent) ||
         !Same(kept_.rankDamage, HP::HeroArmyRankDamage) || !Same(kept_.item, HP::HeroItem) ||
         !Same(kept_.rank, HP::HeroArmyRank) || !Same(kept_.star, HP::HeroStarArmyRank);
}

bool UIHeroList::HeroMoved(int hero) const {
  const auto h = static_cast<std::size_t>(hero);
  return !SameAt(kept_.soul, HP::HeroSoul, h) || !SameAt(kept_.price, HP::HeroPrice, h) ||
         !SameAt(kept_.damage, HP::HeroDamage, h) || !SameAt(kept_.unlock, HP::HeroUnlock, h) ||
         !SameAt(kept_.percent, HP::HeroDamagePercent, h) || !SameAt(kept_.rankDamage, HP::HeroArmyRankDamage, h) ||
         !SameAt(kept_.item, HP::HeroItem, h) || !SameAt(kept_.rank, HP::HeroArmyRank, h) ||
         !SameAt(kept_.star, HP::HeroStarArmyRank, h);
}

void UIHeroList::Keep() {
  kept_ = {HP::HeroUnlock, HP::HeroSoul,         HP::HeroItem,          HP::HeroArmyRank, HP::HeroStarArmyRank,
           HP::HeroDamagePercent, HP::HeroArmyRankDamage, HP::HeroDamage, HP::HeroPrice};
  diamondBits_ = Bits(GameVariables::Diamond);
  goldLow_ = -std::numeric_limits<double>::infinity();
  goldHigh_ = std::numeric_limits<double>::infinity();
  for (const UIHero* row : rows_) {
    if (!row->Runs() || !row->shown_) continue;
    const double price = row->shown_->price;
    if (row->shown_->goldOk) goldLow_ = std::max(goldLow_, price);
    else if (price < goldHigh_) goldHigh_ = price;  // a NaN price is never affordable: no bound
  }
  keptValid_ = true;
}

void UIHeroList::Update(float) {
  const double gold = GameVariables::Gold;
  // A new crystal count changes every unlocked row; gold changes only the rows whose price it crossed.
  const bool every = !keptValid_ || Bits(GameVariables::Diamond) != diamondBits_;
  const bool goldCrossed = !(gold >= goldLow_ && gold < goldHigh_);
  const bool tables = !every && TablesMoved();
  if (!every && !goldCrossed && !tables && !asked_) return;
  asked_ = false;
  // Indexed: a row's redraw makes skill icons, never rows, but stays safe if one joins.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    UIHero& row = *rows_[i];
    if (!row.Runs()) continue;
    const bool crossed = goldCrossed && row.shown_ && (gold >= row.shown_->price) != row.shown_->goldOk;
    if (!every && !row.due_ && !crossed && !(tables && HeroMoved(row.heroID))) continue;
    row.due_ = false;
    if (!row.RefreshIfMoved()) continue;
    // Its redraw may have priced its hero again: it looks again at the next pass, as when each
    // row asked itself every frame, and so does every other row of that hero, the later ones in
    // this pass.
    Ask(row);
    if (heroShared_)
      for (UIHero* other : rows_)
        if (other->heroID == row.heroID) Ask(*other);
  }
  Keep();
}

}  // namespace game
