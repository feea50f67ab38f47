/*
 * Sets up the ad service and keeps an interstitial and the rewarded video loading again after each
 * close. Start initializes the service, wires the video and then requests the interstitial; from
 * there the ad callbacks drive the cycle through static methods and shared static pointers. Only
 * the component held in instance gets through Start or releases that state.
 */
#include "game/features/AdsController.h"

#include <iostream>

#include "game/features/WindowsAds.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Ads.h"
#include "platform/services/Services.h"

namespace game {

namespace {

// Looked up afresh on each call, so a null result covers having no instance, no scene services or
// no ad service; callers then do nothing.
engine::Ads* Service() {
  AdsController* ads = AdsController::instance;
  if (!ads || !ads->scene().hasServices()) return nullptr;
  return ads->scene().services().ads;
}

}  // namespace

// A scene torn down without notifications must not leave the instance dangling.
AdsController::~AdsController() {
  if (instance == this) Release();
}

void AdsController::Awake() {
  if (instance && instance != this) {
    scene().Destroy(gameObject());
    return;
  }
  instance = this;
  gameObject().dontDestroyOnLoad = true;
}

void AdsController::Start() {
  // A second copy may still reach Start after Awake asked for its removal; it must not initialize
  // the service again.
  if (instance != this) return;
  engine::Ads* service = Service();
  if (!service) return;
  service->Initialize(kAppId);
  InitFullAds();
  RequestInterstitial();
}

void AdsController::OnDestroy() {
  if (instance == this) Release();
}

// The video belongs to the service and can outlive this component, so its callbacks are cleared
// before the pointer is dropped. Clearing instance last makes the destructor skip a second release
// after OnDestroy.
void AdsController::Release() {
  if (rewardedVideo) {
    rewardedVideo->OnAdLoaded = nullptr;
    rewardedVideo->OnAdFailedToLoad = nullptr;
    rewardedVideo->OnAdRewarded = nullptr;
    rewardedVideo->OnAdClosed = nullptr;
  }
  if (interstitial) {
    interstitial->OnAdFailedToLoad = nullptr;
    interstitial->OnAdClosed = nullptr;
  }
  rewardedVideo = nullptr;
  interstitial.reset();
  instance = nullptr;
}

void AdsController::Log(const std::string& line) {
  if (log) log(line);
  else std::cerr << line << '\n';
}

void AdsController::InitFullAds() {
  engine::Ads* service = Service();
  if (!service) return;
  rewardedVideo = &service->GetRewardedVideo();
  rewardedVideo->OnAdLoaded = [] { Log("Ads: rewarded video loaded"); };
  rewardedVideo->OnAdFailedToLoad = [](const std::string& message) {
    Log("Ads: rewarded video failed to load: " + message);
  };
  rewardedVideo->OnAdRewarded = [] { OnVideoRewarded(); };
  // Closing loads the next video whether or not a reward was given.
  rewardedVideo->OnAdClosed = [] {
    Log("Ads: rewarded video closed");
    LoadRewardedVideo();
  };
  LoadRewardedVideo();
}

void AdsController::OnVideoRewarded() {
  Log("Ads: rewarded video watched to its end");
  WindowsAds* window = instance ? instance->scene().FindObjectOfType<WindowsAds>() : nullptr;
  // Only the bonus window that asked for the video pays; a reward with none open is dropped.
  if (window && window->isActiveAndEnabled()) window->OnU_AdsListener();
  else Log("Ads: no bonus window is open; nothing granted");
  // Replaces the current interstitial, even one that is already loaded.
  RequestInterstitial();
}

void AdsController::RequestInterstitial() {
  engine::Ads* service = Service();
  if (!service) return;
  if (interstitial) {
    // The old ad may still fire; it no longer speaks for the game.
    interstitial->OnAdFailedToLoad = nullptr;
    interstitial->OnAdClosed = nullptr;
  }
  interstitial = service->CreateInterstitial(kInterstitialUnit);
  interstitial->OnAdFailedToLoad = [](const std::string& message) {
    Log("Ads: interstitial failed to load: " + message);
  };
  interstitial->OnAdClosed = [] {
    Log("Ads: interstitial closed");
    RequestInterstitial();
  };
  // Loading starts only once both handlers are set, so an early failure is still logged.
  interstitial->Load();
}

void AdsController::LoadRewardedVideo() {
  if (rewardedVideo) rewardedVideo->Load(kRewardedUnit);
}

void AdsController::ShowAdsFull() {
  // Does nothing when no ad is ready; the caller is not told.
  if (InterstitialLoaded()) interstitial->Show();
}

void AdsController::ShowVideoReward() {
  if (VideoLoaded()) rewardedVideo->Show();
}

bool AdsController::InterstitialLoaded() { return interstitial && interstitial->IsLoaded(); }
bool AdsController::VideoLoaded() { return rewardedVideo && rewardedVideo->IsLoaded(); }

}  // namespace game
