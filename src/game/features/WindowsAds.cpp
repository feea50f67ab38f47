/*
 * Draws a bonus as the window opens, shows its icon and text, and pays it after the rewarded
 * video. Opening picks Type, and soul for a soul bonus; the OK button merely starts the video, and
 * the listener then pays through Grant, saves and closes. Type, soul and granted_ hold the state
 * of one opening between these steps, so the display and the payment work from the same draw.
 */
#include "game/features/WindowsAds.h"

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/PickupEffects.h"
#include "game/battle/Player.h"
#include "game/battle/Soul.h"
#include "game/core/HeroProperties.h"
#include "game/core/UltilG.h"
#include "game/features/AdsController.h"
#include "game/features/RewardPickups.h"
#include "game/screens/Widgets.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace game {

std::string WindowsAds::IconOf(int type, int hero) {
  switch (type) {
    case kJewelBonus: return "ui_icon_diamond";
    case kGoldBonus: return "ui_jinbi";
    case kDiamondBonus: return "ui_icon_jinghua";
    case kSoulBonus: return HeroProperties::IsHero(hero) ? HeroProperties::SoulName[static_cast<size_t>(hero)] : "";
    default: return "";
  }
}

// The amounts are written out here and again in Grant, so a change in one place needs the same
// change in the other: the 30 diamonds named here are 10 pick-ups of 3 there.
std::string WindowsAds::TextOf(int type, int hero, double baseGold) {
  switch (type) {
    case kJewelBonus: return "Bonus: 30 Diamonds";
    case kGoldBonus: return "Bonus: " + UltilG::DoubleConvert(baseGold * 50, 2);
    case kDiamondBonus: return "Bonus: 20 Crystals";
    case kSoulBonus:
      return HeroProperties::IsHero(hero) ? "Bonus: 3 Souls " + HeroProperties::Name[static_cast<size_t>(hero)] : "";
    default: return "";
  }
}

GameController* WindowsAds::Controller() {
  if (!_gamecontroller)
    if (auto* o = scene().FindWithTag(GameController::kTag)) _gamecontroller.Reset(o->GetComponent<GameController>());
  return _gamecontroller.get();
}

Player* WindowsAds::Character() {
  if (!PlayerScript)
    if (auto* o = scene().Find("Player")) PlayerScript.Reset(o->GetComponent<Player>());
  return PlayerScript.get();
}

void WindowsAds::OnOpen() {
  granted_ = false;
  widgets::SetText(txtMess, kMessage);
  auto& random = PickupEffects::Random(scene());
  // Range leaves out its upper bound, so the index runs from 5 to 8 and the skill entries 0 to 4
  // are not drawn.
  Type = TypeOfAward[static_cast<size_t>(random.Range(kFirstDrawn, static_cast<int>(TypeOfAward.size())))];
  if (Type == kSoulBonus) soul = random.Range(0, static_cast<int>(HeroProperties::SoulName.size()));
  const GameController* gc = Controller();
  widgets::SetSprite(SpriteIcon, IconOf(Type, soul));
  widgets::SetText(txtBonus, TextOf(Type, soul, gc ? gc->baseGold : 0));
}

void WindowsAds::OnClickOK() {
  if (closing() || granted_) return;
  if (AdsController::VideoLoaded()) AdsController::ShowVideoReward();
}

void WindowsAds::OnU_AdsListener() {
  if (closing() || granted_ || !isActiveAndEnabled()) return;
  // Set before paying, so a second rewarded event in the same opening stops at the check above.
  granted_ = true;
  RewardPickups::Spawned spawned;
  Grant(spawned);
  RewardPickups::SaveGrant(scene(), Controller(), std::move(spawned));
  Close();
}

void WindowsAds::Grant(RewardPickups::Spawned& spawned) {
  engine::Scene& s = scene();
  GameController* gc = Controller();
  switch (Type) {
    case kJewelBonus: RewardPickups::Coins(s, gc, Coin::kJewel, 10, 3, &spawned); return;
    // Gold is split over 20 pick-ups: with baseGold at 100 each carries 100 * 50 / 20 = 250, which
    // makes 5000 in all, the 50 times baseGold that TextOf announces.
    case kGoldBonus: RewardPickups::Coins(s, gc, Coin::kGold, 20, (gc ? gc->baseGold : 0) * 50 / 20, &spawned); return;
    case kDiamondBonus: RewardPickups::Coins(s, gc, Coin::kDiamond, 10, 2, &spawned); return;
    case kSoulBonus:
      // One pick-up carrying all three, so its message names the three at once.
      RewardPickups::Souls(s, gc, soul, 1, &spawned);
      // Souls was asked for a single pick-up, so the last entry is the one to change; the checks
      // cover an empty list, a dead reference and an object without a Soul.
      if (!spawned.empty())
        if (auto* o = spawned.back().get())
          if (auto* pickup = o->GetComponent<Soul>()) pickup->Number = 3;
      return;
    default: break;
  }
  // Skill bonuses: the window never draws them, but a window set up to offer one starts that
  // skill of the tapping character.
  Player* player = Character();
  if (!player) return;
  switch (Type) {
    case 0: player->PlaySkin2(); break;
    case 1: player->PlaySkin3(); break;
    case 2: player->PlaySkin4(); break;
    case 3: player->PlaySkin5(); break;
    case 4: player->PlaySkin6(); break;
    default: break;
  }
}

}  // namespace game
