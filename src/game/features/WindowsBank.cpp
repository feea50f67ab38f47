/*
 * Exchanges Jewel for gold or crystals and pays out the diamond packs. Each successful path spawns
 * pick-ups into a local list and passes it to SaveGrant, while an exchange without enough Jewel
 * flashes its price and changes nothing.
 */
#include "game/features/WindowsBank.h"

#include <cmath>

#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/battle/StageBalance.h"
#include "game/core/GameVariables.h"
#include "game/core/UltilG.h"
#include "game/features/RewardPickups.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweens.h"

namespace game {

using GV = GameVariables;

// Stage 1 pays 2.96 K and stage 3 pays 2.96 * 1.6^2, about 7.58 K, before LimitAmount is applied.
// The caller divides the result over its 20 pick-ups.
double WindowsBank::GoldOfExchange() {
  const double total = UltilG::K * 2.96 * std::pow(1.6, GV::Stage - 1);
  return StageBalance::LimitAmount(total);
}

void WindowsBank::Start() { Controller(); }

GameController* WindowsBank::Controller() {
  if (!_gamecontroller) _gamecontroller.Reset(RewardPickups::FindController(scene()));
  return _gamecontroller.get();
}

void WindowsBank::Flash(const engine::ObjectRef<engine::Label>& price) {
  engine::Label* label = price.get();
  if (!label) return;
  engine::GameObject& obj = label->gameObject();
  // A second refusal during the flash starts it over from full sight.
  engine::Tweens::Kill(obj);
  label->color.a = 1.0f;
  // Out and back in take 0.05 seconds each, so the price is fully visible again after 0.1 seconds.
  engine::Tweens::Sequence(obj)
      .Append(engine::Tweens::Fade(obj, 0.0f, kFlashSeconds).SetEase(engine::Ease::Linear))
      .Append(engine::Tweens::Fade(obj, 1.0f, kFlashSeconds).SetEase(engine::Ease::Linear));
}

void WindowsBank::OnClickChange1() {
  if (GV::Jewel < kExchangePrice) {
    Flash(PriceChange1);
    return;
  }
  GV::Jewel -= kExchangePrice;
  RewardPickups::Spawned spawned;
  RewardPickups::Coins(scene(), Controller(), Coin::kGold, kGoldPickups, GoldOfExchange() / kGoldPickups, &spawned);
  RewardPickups::SaveGrant(scene(), Controller(), std::move(spawned));
}

void WindowsBank::OnClickChange2() {
  if (GV::Jewel < kExchangePrice) {
    Flash(PriceChange2);
    return;
  }
  GV::Jewel -= kExchangePrice;
  RewardPickups::Spawned spawned;
  RewardPickups::Coins(scene(), Controller(), Coin::kDiamond, kCrystals, 1, &spawned);
  RewardPickups::SaveGrant(scene(), Controller(), std::move(spawned));
}

void WindowsBank::OnClickPack(int k) {
  if (k < 1 || k > static_cast<int>(kPacks.size())) return;
  const Pack& pack = kPacks[static_cast<size_t>(k - 1)];
  RewardPickups::Spawned spawned;
  SpawnJewel(pack.number, pack.total, &spawned);
  // Set before SaveGrant, so the flag is already in place when the purchase is saved.
  GV::m_RemoveAds = 1;
  RewardPickups::SaveGrant(scene(), Controller(), std::move(spawned));
}

// Each pick-up carries the whole-number share: pack 1 gives 540 / 10 = 54. A remainder is dropped,
// so pack 4 gives 9300 / 40 = 232 each, 9280 in all. The check keeps the division from meeting
// zero.
void WindowsBank::SpawnJewel(int number, int total, RewardPickups::Spawned* spawned) {
  if (number <= 0) return;
  RewardPickups::Coins(scene(), Controller(), Coin::kJewel, number, total / number, spawned);
}

}  // namespace game
