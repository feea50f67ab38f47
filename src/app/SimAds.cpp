/*
 * Plays someone who sits through ads and takes the rewards on offer, and counts what came of it.
 * Two watchers run on each call, even under a full-screen ad, because an ad's start or a video's
 * grant could slip by between two glances. The steps that press buttons wait until the scene is
 * uncovered, then run at most once per 0.5 seconds. TakeBonus leaves the window it confirmed in
 * bonus_, and WatchVideo settles it from there, as paid or as gone.
 */
#include "app/SimAds.h"

#include "game/battle/Angel.h"
#include "game/battle/GameController.h"
#include "game/core/GameVariables.h"
#include "game/features/AdsController.h"
#include "game/features/WindowsAds.h"
#include "game/features/WindowsRewardGold.h"
#include "platform/input/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/LocalAds.h"

namespace app {

namespace {

bool Press(engine::GameObject* obj) {
  engine::Button* button = obj ? obj->GetComponent<engine::Button>() : nullptr;
  return button && obj->activeInHierarchy() && button->Click();
}

engine::GameObject* Find(engine::GameObject& root, const char* path) {
  engine::GameObject* o = &root;
  for (const char* part : {"Content", path}) {
    o = o ? o->FindChild(part) : nullptr;
  }
  return o;
}

}  // namespace

SimAds::SimAds(engine::Scene& scene, engine::LocalAds& ads, bool catchAngels)
    : scene_(scene), lookup_(SimLookup::Of(scene)), ads_(ads), catchAngels_(catchAngels) {}

void SimAds::BeforeFrame(float dt) {
  WatchAds();
  WatchVideo();
  if (scene_.coveredByAd()) return;  // sitting through it
  look_ -= dt;
  if (look_ > 0) return;
  look_ = kLookEvery;
  TakeBonus();
  TakeMilestone();
  if (catchAngels_) CatchAngels();
}

void SimAds::WatchAds() {
  const bool interstitial = ads_.ShowingKind() == engine::AdKind::Interstitial;
  // Counts only the change from hidden to showing, so an interstitial that stays up for 300 frames
  // adds one.
  if (interstitial && !interstitialShowing_) ++counts_.interstitials;
  interstitialShowing_ = interstitial;
}

// The grant comes with the video's end and the window closes right after: looked at each frame.
void SimAds::WatchVideo() {
  game::WindowsAds* window = bonus_.get();
  if (!window) return;
  if (window->granted()) {
    ++counts_.videos;
    const auto* gc = scene_.FindObjectOfType<game::GameController>();
    switch (window->Type) {
      case game::WindowsAds::kJewelBonus: counts_.diamond += 30; break;
      case game::WindowsAds::kGoldBonus: counts_.gold += gc ? gc->baseGold * 50 : 0; break;
      case game::WindowsAds::kDiamondBonus: counts_.crystal += 20; break;
      case game::WindowsAds::kSoulBonus: counts_.souls += 3; break;
      default: break;
    }
    // Letting go of the window makes one grant count once, even if granted() still holds on the
    // next frame.
    bonus_.Reset();
  } else if (!ads_.IsShowing() && !window->isActiveAndEnabled()) {
    bonus_.Reset();  // gone unpaid
  }
}

void SimAds::TakeBonus() {
  if (bonus_) return;
  auto* window = lookup_.FindOfType<game::WindowsAds>();
  // A player waits for the video to be ready, then watches it to the end.
  if (!window || window->closing() || window->granted() || !game::AdsController::VideoLoaded()) return;
  if (Press(Find(window->gameObject(), "BtnOK"))) bonus_.Reset(window);
}

void SimAds::TakeMilestone() {
  auto* window = lookup_.FindOfType<game::WindowsRewardGold>();
  if (window && !window->closing() && Press(Find(window->gameObject(), "BtnOK"))) ++counts_.milestones;
}

void SimAds::CatchAngels() {
  for (const auto& ref : lookup_.With<game::Angel>()) {
    engine::GameObject* obj = ref.get();
    if (!obj || obj->GetComponent<game::Angel>()->caught() || !obj->activeInHierarchy()) continue;
    if (Press(obj)) ++counts_.angels;
    // One touch per look: the first angel within reach ends the search, whether or not its button
    // took the press.
    return;
  }
}

}  // namespace app
