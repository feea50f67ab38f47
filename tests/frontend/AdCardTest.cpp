/*
 * Takes local ads by hand through load, show and close, and checks that a card covers the game and
 * takes its presses while an ad is up. The fixture passes the ad service to the scene, and the
 * card and its input are both built on that scene. Two flags, set by callbacks, tell a video that
 * was closed from one that paid out. A press is followed by an update of the ads before the result
 * is read.
 */
#include "OffscreenFixture.h"

#include "frontend/art/AdCard.h"
#include "frontend/sdl/AdCardInput.h"
#include "platform/services/LocalAds.h"
#include "platform/services/Services.h"

namespace {

struct AdCardTest : OffscreenFixture {
  // The ads and services stand before the scene, so they are built first and outlive it; the scene
  // is given a pointer to them.
  engine::LocalAds ads{engine::LocalAds::Options{0.1f, 5.0f}};
  engine::Services services;
  std::unique_ptr<engine::Scene> game;
  bool rewarded = false, closed = false;

  void SetUp() override {
    OffscreenFixture::SetUp();
    services.ads = &ads;
    game = std::make_unique<engine::Scene>(&services);
    engine::RewardedVideo& video = ads.GetRewardedVideo();
    video.OnAdRewarded = [this] { rewarded = true; };
    video.OnAdClosed = [this] { closed = true; };
    video.Load("unit");
    // Moves the ad clock on after the load, so that a test can show the video straight away.
    ads.Update(0.2f);
  }
  SDL_Event Press(float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    return e;
  }
};

TEST_F(AdCardTest, TheCardCoversTheGameAndItsCloseEndsAVideoWithNoReward) {
  frontend::AdCard card(*game);
  frontend::AdCardInput input(*game);
  const frontend::Viewport v = window->viewport();
  EXPECT_FALSE(input.Handle(Press(360, 640), v, {1, 1})) << "no card: presses go to the game";

  ads.GetRewardedVideo().Show();
  ASSERT_TRUE(card.showing());
  // Red stands in for the game: a pixel still red after painting was left uncovered.
  SDL_SetRenderDrawColor(window->renderer(), 255, 0, 0, 255);
  SDL_RenderClear(window->renderer());
  card.Paint(v, *renderer);
  EXPECT_FALSE(Near(Pixel(20, 20), 255, 0, 0)) << "the game behind is covered";
  EXPECT_FALSE(Near(Pixel(360, 640), 255, 0, 0));

  EXPECT_TRUE(input.Handle(Press(360, 640), v, {1, 1})) << "a press beside the close button is the card's";
  ads.Update(0.1f);
  EXPECT_TRUE(ads.IsShowing());
  const frontend::PixelRect& c = frontend::AdCard::kClose;
  EXPECT_TRUE(input.Handle(Press(c.x + c.w / 2, c.y + c.h / 2), v, {1, 1}));
  ads.Update(0.1f);
  EXPECT_FALSE(ads.IsShowing());
  EXPECT_TRUE(closed);
  EXPECT_FALSE(rewarded);
}

TEST_F(AdCardTest, AnInterstitialCardHasNoCloseButton) {
  frontend::AdCard card(*game);
  auto ad = ads.CreateInterstitial("unit");
  ad->Load();
  ads.Update(0.2f);
  ad->Show();
  const frontend::PixelRect& c = frontend::AdCard::kClose;
  // The press lands where a video has its close button. It is still taken, so it cannot fall
  // through to the game, but the ad stays up.
  EXPECT_TRUE(card.Press({c.x + c.w / 2, c.y + c.h / 2}));
  ads.Update(0.1f);
  EXPECT_TRUE(ads.IsShowing()) << "it runs its time";
}

}  // namespace
