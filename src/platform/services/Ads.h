#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A full-screen ad for one ad unit. Events may fire on any later frame, never inside the call
// that caused them; a handler may create, load or show other ads.
class Interstitial {
public:
    virtual ~Interstitial() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the ad when loaded; does nothing otherwise.
    virtual void Show() = 0;

    std::function<void(const std::string& message)> OnAdFailedToLoad;
    std::function<void()> OnAdClosed;
};

// The service's single rewarded-video object.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Load(std::string_view adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // Shows the video when loaded; does nothing otherwise.
    virtual void Show() = 0;

    std::function<void()> OnAdLoaded;
    std::function<void(const std::string& message)> OnAdFailedToLoad;
    // Fired when the video was watched to its end, before OnAdClosed.
    std::function<void()> OnAdRewarded;
    std::function<void()> OnAdClosed;
};

enum class AdKind { None, Interstitial, RewardedVideo };

class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(std::string_view appId) = 0;
    virtual std::shared_ptr<Interstitial> CreateInterstitial(std::string_view adUnitId) = 0;
    virtual RewardedVideo& GetRewardedVideo() = 0;
    // A full-screen ad is up: the app behind it is paused, as a phone pauses it, and its scene
    // does not step (no timers, routines or tweens run) until the ad has closed.
    virtual bool CoversApp() const { return false; }
};

}  // namespace engine
