#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/services/Ads.h"

namespace engine {

// A local stand-in for an ad service. An ad becomes loaded loadSeconds of game time after
// Load (or fails, when told to); Show puts up a full-screen countdown card that closes itself
// after showSeconds: a rewarded video then fires rewarded, then closed. Driven by Update(dt),
// called once per frame by its owner; every event fires from Update.
class LocalAds : public Ads {
public:
    struct Options {
        float loadSeconds = 1.0f;
        float showSeconds = 5.0f;
    };

    LocalAds();
    explicit LocalAds(const Options& options);
    ~LocalAds() override;

    void Initialize(std::string_view appId) override;
    std::shared_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) override;
    RewardedVideo& GetRewardedVideo() override;

    void Update(float dt);

    bool IsShowing() const { return showing_ != AdKind::None; }
    bool CoversApp() const override { return IsShowing(); }
    AdKind ShowingKind() const { return showing_; }
    const std::string& ShowingAdUnit() const { return showingUnit_; }
    // Seconds until the card closes itself; 0 when nothing shows.
    float SecondsLeft() const { return IsShowing() ? secondsLeft_ : 0.0f; }
    // The player closes the card before its end: closed fires on the next Update, no reward.
    void CloseEarly();

    // While set, every load that finishes fails with this message.
    void SetFailLoading(bool fail, std::string message = "No fill");
    bool Initialized() const { return initialized_; }
    const std::string& AppId() const { return appId_; }

    class LocalInterstitial;
    class LocalRewardedVideo;

private:
    friend class LocalInterstitial;
    friend class LocalRewardedVideo;

    bool StartShowing(AdKind kind, const std::string& unit, std::shared_ptr<Interstitial> keepAlive);
    void FinishShowing();
    void DropGoneInterstitials();

    Options options_;
    bool initialized_ = false;
    std::string appId_;
    bool failLoading_ = false;
    std::string failMessage_;
    std::shared_ptr<LocalAds*> self_;  // ads handed out outlive the service safely
    std::vector<std::weak_ptr<LocalInterstitial>> interstitials_;
    std::vector<std::shared_ptr<LocalInterstitial>> advancing_;  // Update's, kept for its capacity
    int loadingInterstitials_ = 0;  // Update walks the interstitials only while one loads
    std::unique_ptr<LocalRewardedVideo> video_;

    AdKind showing_ = AdKind::None;
    std::string showingUnit_;
    float secondsLeft_ = 0.0f;
    bool closeEarly_ = false;
    std::shared_ptr<Interstitial> showingInterstitial_;
};

}  // namespace engine
