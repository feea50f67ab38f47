#pragma once
// The battle with its HUD, its ad component and the local ad service stepped beside the scene
// as the game session steps it; the battle's ad seams are the real ones.
#include <string>
#include <vector>

#include "game/content/AdsLayout.h"
#include "game/features/AdsController.h"
#include "game/features/WindowsAds.h"
#include "game/screens/HudFixture.h"

namespace game::testing {

class AdsFixture : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    AdsController::log = [this](const std::string& line) { adLog.push_back(line); };
  }
  void TearDown() override {
    HudFixture::TearDown();
    AdsController::log = nullptr;
  }
  void BuildWithAds() {
    Build();
    AdsLayout::Connect(scene(), hud(), *gc);
  }
  // Game time as the session plays it: the scene (standing still while an ad shows) and the ads.
  // Counts each interstitial and video that comes up.
  void Play(double seconds) {
    for (int i = static_cast<int>(seconds * 60.0 + 0.5); i > 0; --i) {
      scene().Step(kFrame);
      ads_.Update(kFrame);
      Watch();
    }
  }
  void Watch() {
    const engine::AdKind kind = ads_.ShowingKind();
    if (kind != shownKind_) {
      if (kind == engine::AdKind::Interstitial) ++interstitials;
      if (kind == engine::AdKind::RewardedVideo) ++videos;
      shownKind_ = kind;
    }
  }
  WindowsAds& bonusWindow() { return *Any("UI_WindowsAds").GetComponent<WindowsAds>(); }
  engine::GameObject& Bonus(const char* path) { return Child(Any("UI_WindowsAds"), path); }

  int interstitials = 0;
  int videos = 0;
  std::vector<std::string> adLog;

 private:
  engine::AdKind shownKind_ = engine::AdKind::None;
};

}  // namespace game::testing
