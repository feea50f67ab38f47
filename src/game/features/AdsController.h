#pragma once
// The one component that talks to the ad service: interstitials after some boss kills and the
// rewarded video of the bonus window. One lives for the whole run; a second copy removes itself.
// Its event traces are the game's only log lines besides the store's.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Interstitial;
class RewardedVideo;
}  // namespace engine

namespace game {

class AdsController : public engine::Component {
 public:
  // Settings of the build.
  static constexpr const char* kAppId = TENFOLD_ADS_APP_ID;
  static constexpr const char* kInterstitialUnit = TENFOLD_ADS_INTERSTITIAL;
  static constexpr const char* kRewardedUnit = TENFOLD_ADS_REWARDED;

  static inline AdsController* instance = nullptr;
  // Replaced by every request.
  static inline std::shared_ptr<engine::Interstitial> interstitial;
  // The service's single rewarded video, once InitFullAds has run.
  static inline engine::RewardedVideo* rewardedVideo = nullptr;
  // Where the event traces go; stderr when unset.
  static inline std::function<void(const std::string&)> log;

  ~AdsController() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitFullAds();
  static void RequestInterstitial();
  static void LoadRewardedVideo();
  static void ShowAdsFull();
  static void ShowVideoReward();
  static bool InterstitialLoaded();
  static bool VideoLoaded();

 private:
  static void Log(const std::string& line);
  static void OnVideoRewarded();
  void Release();
};

}  // namespace game
