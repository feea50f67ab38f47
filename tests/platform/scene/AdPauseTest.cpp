/*
 * Checks that a full-screen ad freezes a running scene and that the scene goes on afterwards. The
 * test compares a component's updates, timer and tweened position with copies taken just before
 * the ad. Scene and ads are advanced side by side by hand, since the ad's clock must run while the
 * scene's stands still.
 */
#include "platform/scene/Scene.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Ticker : Component {
  int updates = 0, ticks = 0;
  Ticker() { Message("Tick", [this] { ++ticks; }); }
  void Update(float) override { ++updates; }
};

}  // namespace

// Behind a full-screen ad nothing of the game runs: no frame, no timer, no tween, no game time.
TEST(AdPause, TheSceneStandsStillWhileAnAdCoversTheApp) {
  LocalAds ads(LocalAds::Options{0.5f, 3.0f});
  Services services;
  services.ads = &ads;
  Scene scene(&services);
  auto& ticker = scene.CreateObject("ticker").AddComponent<Ticker>();
  // Half a second passes before the ad, so the other half must still be owed when it closes.
  ticker.Invoke("Tick", 1.0);
  Tweens::LocalMoveX(ticker.gameObject(), 10.0f, 2.0f).SetEase(Ease::Linear);

  auto ad = ads.CreateInterstitial("unit");
  ad->Load();
  for (int i = 0; i < 30; ++i) {  // 0.5 s
    scene.Step(1.0f / 60);
    ads.Update(1.0f / 60);
  }
  ASSERT_TRUE(ad->IsLoaded());
  const int updates = ticker.updates;
  const double time = scene.time();
  const float x = ticker.transform().localPosition().x;
  ad->Show();
  EXPECT_TRUE(scene.coveredByAd());
  for (int i = 0; i < 120; ++i) {  // 2 s of the ad's 3
    scene.Step(1.0f / 60);
    ads.Update(1.0f / 60);
  }
  EXPECT_EQ(ticker.updates, updates);
  EXPECT_EQ(ticker.ticks, 0);
  EXPECT_EQ(scene.time(), time);
  EXPECT_EQ(ticker.transform().localPosition().x, x);

  // The ad's last second ends halfway through; about one second of game time follows.
  for (int i = 0; i < 120; ++i) {
    scene.Step(1.0f / 60);
    ads.Update(1.0f / 60);
  }
  EXPECT_FALSE(scene.coveredByAd());
  EXPECT_GT(ticker.updates, updates);
  EXPECT_EQ(ticker.ticks, 1) << "the timer goes on where it stood";
  EXPECT_GT(ticker.transform().localPosition().x, x);
}
