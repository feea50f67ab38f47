// The HUD's banner before an interstitial: it slides in, counts "ADS 5" down to 1, slides out
// as the ad shows. Pausing the app during it hides it and drops that ad.
#include <fmt/format.h>

#include "game/core/GameVariables.h"
#include "game/features/AdsController.h"
#include "game/screens/UIController.h"
#include "game/screens/Widgets.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"

namespace game {

void UIController::AdWarning() {
  if (GameVariables::m_RemoveAds == 1) return;
  if (!AdsController::InterstitialLoaded()) {
    AdsController::RequestInterstitial();
    return;
  }
  // One countdown at a time: a second boss kill during it would show two ads back to back.
  if (adCounting_) return;
  adCounting_ = true;
  widgets::SetText(UI_TxtAdCD, "ADS 5");
  engine::GameObject* banner = UI_AdWarning.get();
  if (!banner) {
    adCountdown = StartRoutine(CD_ADS(kAdCountdownSeconds));
    return;
  }
  engine::ObjectRef<UIController> self(this);
  adSlideIn_ = engine::Tweens::LocalMoveX(*banner, kAdBannerShownX, kAdBannerSeconds)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete([self] {
                     if (auto* hud = self.get()) hud->adCountdown = hud->StartRoutine(hud->CD_ADS(kAdCountdownSeconds));
                   });
}

engine::Routine UIController::CD_ADS(float time) {
  float t = time;
  while (t > 0) {
    widgets::SetText(UI_TxtAdCD, fmt::format("ADS {:.0f}", t));
    t -= 1;
    co_await engine::Wait(1.0);
  }
  if (auto* banner = UI_AdWarning.get())
    engine::Tweens::LocalMoveX(*banner, kAdBannerHiddenX, kAdBannerSeconds).SetEase(engine::Ease::Linear);
  adCounting_ = false;
  AdsController::ShowAdsFull();
}

void UIController::HideAdBanner() {
  adSlideIn_.Kill();
  if (auto* banner = UI_AdWarning.get())
    engine::Tweens::LocalMoveX(*banner, kAdBannerHiddenX, kAdBannerSeconds).SetEase(engine::Ease::Linear);
}

void UIController::OnApplicationPause(bool paused) {
  if (!paused) return;
  // Caught while still sliding in, the banner would start its count after the pause.
  const bool sliding = adSlideIn_.IsActive();
  if (adCountdown) StopRoutine(*adCountdown);
  if (adCountdown || sliding) HideAdBanner();
  adCounting_ = false;
}

}  // namespace game
