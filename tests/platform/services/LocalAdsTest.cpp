#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/LocalAds.h"

using namespace engine;

namespace {

class LocalAdsTest : public ::testing::Test {
protected:
    // Runs whole frames of dt until the given time has passed. The small tolerance keeps rounding
    // in the running sum from adding a frame: Step(0.5f) makes five updates of 0.1, not six.
    void Step(float seconds, float dt = 0.1f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) ads.Update(dt);
    }

    LocalAds ads;
    // Handlers append here as they fire, so comparing the whole vector checks order and count
    // together.
    std::vector<std::string> events;
};

TEST_F(LocalAdsTest, RewardedVideoLoadsShowsRewardsThenCloses) {
    ads.Initialize("app");
    RewardedVideo& video = ads.GetRewardedVideo();
    video.OnAdLoaded = [&] { events.push_back("loaded"); };
    video.OnAdRewarded = [&] { events.push_back("rewarded"); };
    video.OnAdClosed = [&] { events.push_back("closed"); };

    video.Show();  // nothing loaded yet
    EXPECT_FALSE(ads.IsShowing());
    video.Load("unit");
    Step(0.5f);
    EXPECT_FALSE(video.IsLoaded());
    // Brings the time since Load to 1.1 seconds. At 0.5 the ad was still loading, so the pair of
    // checks brackets the loading time without fixing it exactly.
    Step(0.6f);
    EXPECT_TRUE(video.IsLoaded());
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});

    video.Show();
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_EQ(ads.ShowingKind(), AdKind::RewardedVideo);
    EXPECT_EQ(ads.ShowingAdUnit(), "unit");
    EXPECT_FLOAT_EQ(ads.SecondsLeft(), 5.0f);
    EXPECT_FALSE(video.IsLoaded());  // a shown ad is used up
    Step(4.5f);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_NEAR(ads.SecondsLeft(), 0.5f, 1e-3f);
    EXPECT_EQ(events.size(), 1u);
    // 4.5 + 0.6 = 5.1 seconds since Show, just past the five second run. The reward has to be
    // reported before the close.
    Step(0.6f);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.SecondsLeft(), 0.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "rewarded", "closed"}));
}

TEST_F(LocalAdsTest, AVideoClosedEarlyGrantsNothing) {
    RewardedVideo& video = ads.GetRewardedVideo();
    video.OnAdRewarded = [&] { events.push_back("rewarded"); };
    video.OnAdClosed = [&] { events.push_back("closed"); };
    video.Load("unit");
    Step(1.0f);
    video.Show();
    // One second of the five is played, so the reward is not yet earned when the ad is closed.
    Step(1.0f);
    ads.CloseEarly();
    ads.Update(0.0f);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
}

TEST_F(LocalAdsTest, InterstitialHandlersMayReplaceTheAdThatIsClosing) {
    std::shared_ptr<Interstitial> current;
    int requests = 0;
    // A std::function rather than auto, since the close handler inside has to call the same
    // function again. Both capture by reference, so the handlers may run only while this test's
    // locals live.
    std::function<void()> request = [&] {
        ++requests;
        current = ads.CreateInterstitial("inter");  // drops the previous ad, maybe the closing one
        current->OnAdClosed = [&] {
            events.push_back("closed");
            request();
        };
        current->Load();
    };
    request();
    Step(1.0f);
    ASSERT_TRUE(current->IsLoaded());
    current->Show();
    EXPECT_EQ(ads.ShowingKind(), AdKind::Interstitial);
    ads.GetRewardedVideo().Load("v");
    Step(1.0f);
    ads.GetRewardedVideo().Show();  // one card at a time
    EXPECT_EQ(ads.ShowingKind(), AdKind::Interstitial);
    EXPECT_TRUE(ads.GetRewardedVideo().IsLoaded());
    // 1.0 + 4.1 = 5.1 seconds after Show, so the first ad has closed and its handler has already
    // made the second request. That new ad must not inherit time from the frame in which the old
    // one closed.
    Step(4.1f);
    EXPECT_EQ(events, std::vector<std::string>{"closed"});
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(current->IsLoaded());
    ads.Update(0.0f);
    EXPECT_FALSE(current->IsLoaded());  // the new request counts from the next frame
    Step(1.0f);
    EXPECT_TRUE(current->IsLoaded());
}

TEST_F(LocalAdsTest, FailedLoadsReportAndStayUnloaded) {
    ads.SetFailLoading(true, "No fill");
    auto inter = ads.CreateInterstitial("inter");
    inter->OnAdFailedToLoad = [&](const std::string& m) { events.push_back("inter " + m); };
    ads.GetRewardedVideo().OnAdFailedToLoad = [&](const std::string& m) { events.push_back("video " + m); };
    inter->Load();
    ads.GetRewardedVideo().Load("v");
    // Failures arrive through Update like successes do, and here in the order in which the loads
    // were asked for.
    Step(1.0f);
    EXPECT_FALSE(inter->IsLoaded());
    EXPECT_FALSE(ads.GetRewardedVideo().IsLoaded());
    EXPECT_EQ(events, (std::vector<std::string>{"inter No fill", "video No fill"}));
    inter->Show();
    EXPECT_FALSE(ads.IsShowing());

    ads.SetFailLoading(false);
    // The same ad object can be loaded again after a failure.
    inter->Load();
    Step(1.0f);
    EXPECT_TRUE(inter->IsLoaded());
}

TEST_F(LocalAdsTest, InterstitialsLoadOnTimeWhateverIsDroppedOrLoadedBesideThem) {
    auto dropped = ads.CreateInterstitial("inter");
    auto kept = ads.CreateInterstitial("inter");
    dropped->Load();
    kept->Load();
    Step(0.5f);
    dropped.reset();  // while it loads
    Step(0.6f);
    EXPECT_TRUE(kept->IsLoaded());
    auto later = ads.CreateInterstitial("inter");
    Step(2.0f);  // nothing loads meanwhile
    later->Load();
    kept.reset();  // loaded, then dropped
    // The wait counts from Load, not from creation: the two idle seconds before it must not
    // shorten it, nor may dropping a loaded neighbour.
    Step(0.5f);
    EXPECT_FALSE(later->IsLoaded());
    Step(0.6f);
    EXPECT_TRUE(later->IsLoaded());
}

// Uses no fixture because the service has to die inside the test while the caller still holds the
// ad. Load and Show then do nothing, and the ad stays unloaded.
TEST(LocalAds, AnAdKeptPastTheServiceIsHarmless) {
    std::shared_ptr<Interstitial> kept;
    {
        LocalAds ads;
        kept = ads.CreateInterstitial("inter");
    }
    kept->Load();
    kept->Show();
    EXPECT_FALSE(kept->IsLoaded());
}

}  // namespace
