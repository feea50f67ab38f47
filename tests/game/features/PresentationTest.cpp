/*
 * Exercises what the player sees and hears around the battle: window zooms, the sound switch, the
 * options gear, the loading screen and the banners. Animations are tested by stepping time to a
 * known moment and reading scale, position, alpha or clip. The zoom and loading cases make their
 * own scene, while the others use the built HUD.
 */
#include "game/content/HudLayout.h"
#include "game/features/BtnOptions.h"
#include "game/features/WindowAnimation.h"
#include "game/screens/HudFixture.h"
#include "platform/render/ClippedSprite.h"
#include "platform/tween/TweenSystem.h"

namespace game::testing {
namespace {

using GV = GameVariables;

// A window that counts the ends of its closing.
struct CountingWindow : WindowAnimation {
  int closed = 0;
  void OnCompleteZoomOut() override {
    // The count comes first and the base call must stay, since the window's own end of closing
    // runs there.
    ++closed;
    WindowAnimation::OnCompleteZoomOut();
  }
};

class PresentationTest : public HudFixture {};

TEST_F(PresentationTest, AWindowZoomsOpenAndEndsItsClosingOnceDeactivatedAndReset) {
  engine::Scene s;
  auto& root = s.CreateObject("Window");
  auto& content = s.CreateObject("Content", &root);
  // The root is inactive while the component is added, so the opening starts only at
  // SetActive(true), with Content already in place.
  root.SetActive(false);
  auto& w = root.AddComponent<CountingWindow>();
  w.Content = content;

  root.SetActive(true);
  EXPECT_EQ(content.transform().localScale(), glm::vec3(0.0f));
  float peak = 0;
  // Twenty frames are a third of a second, enough for the whole zoom. The peak is tracked because
  // the final scale of 1 would not show the overshoot.
  for (int i = 0; i < 20; ++i) {
    s.Step(1.0f / 60);
    peak = std::max(peak, content.transform().localScale().x);
  }
  EXPECT_GT(peak, 1.1f) << "the opening overshoots";
  EXPECT_FLOAT_EQ(content.transform().localScale().x, 1.0f);

  EXPECT_TRUE(w.Close());
  EXPECT_FALSE(w.Close()) << "a closing under way is not begun again";
  EXPECT_TRUE(w.closing());
  // The peak still holds the opening's value and would satisfy the check below by itself.
  peak = 0;
  for (int i = 0; i < 20; ++i) {
    s.Step(1.0f / 60);
    peak = std::max(peak, content.transform().localScale().x);
  }
  EXPECT_GT(peak, 1.05f) << "the closing swells before it shrinks";
  EXPECT_EQ(w.closed, 1);
  EXPECT_FALSE(root.activeSelf());
  // The content returns to full size although the window is hidden, so a closed window is not left
  // at zero scale.
  EXPECT_EQ(content.transform().localScale(), glm::vec3(1.0f));

  // Hidden from outside in the middle of its opening: the next opening grows to full size.
  root.SetActive(true);
  s.Step(1.0f / 60);
  root.SetActive(false);
  root.SetActive(true);
  for (int i = 0; i < 20; ++i) s.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(content.transform().localScale().x, 1.0f);
  EXPECT_EQ(w.closed, 1);
}

TEST_F(PresentationTest, SoundIsTheControllersAndSilentWhileOff) {
  Build();
  ASSERT_NE(AudioController::Instance, nullptr);
  auto& again = scene().CreateObject("Second").AddComponent<AudioController>();
  // A second controller marks its own object for destruction.
  EXPECT_TRUE(again.gameObject().pendingDestroy());
  audio_.ClearSounds();

  Tap("BtnAudio");  // hidden until the gear turns: nothing pressed
  EXPECT_EQ(GV::Audio, 1);
  Tap("BtnSetting");
  Seconds(0.6);
  ASSERT_TRUE(Shown("BtnAudio"));
  Tap("BtnAudio");
  EXPECT_EQ(GV::Audio, 0);
  EXPECT_EQ(Any("BtnAudio").GetComponent<engine::SpriteRenderer>()->sprite, "ui_btn_sound_c");
  EXPECT_TRUE(audio_.MusicMuted());
  // With the sound off, neither the panel button, a direct Play nor the press that turns sound on
  // again may add to this count. The panel press at the end proves that sounds are recorded again.
  const auto heard = audio_.Sounds().size();
  Tap("BtnSlider");
  AudioController::Play(AudioController::effect_gold_drop);
  Tap("BtnAudio");  // turning it on is not heard
  EXPECT_EQ(audio_.Sounds().size(), heard);
  EXPECT_EQ(GV::Audio, 1);
  EXPECT_EQ(Any("BtnAudio").GetComponent<engine::SpriteRenderer>()->sprite, "ui_btn_sound_a");
  EXPECT_FALSE(audio_.MusicMuted());
  Tap("BtnSlider");
  EXPECT_EQ(audio_.Sounds().back(), AudioController::effect_click_btn);
}

TEST_F(PresentationTest, TheGearFlipsTheOptionsAfterEachTurn) {
  Build();
  auto& options = *Any("Options").GetComponent<BtnOptions>();
  EXPECT_FALSE(Shown("BtnRate"));
  options.OnClickSetting();
  // The flip comes at the end of a turn, and both presses are kept. Two flips bring the options
  // back to hidden, so the state is false at both readings.
  options.OnClickSetting();  // two quick presses: two turns, two flips
  Seconds(0.3);
  EXPECT_FALSE(options.isSetting);
  Seconds(0.3);
  EXPECT_FALSE(options.isSetting);
  EXPECT_FALSE(Shown("BtnRate"));
  options.OnClickSetting();
  Seconds(0.6);
  EXPECT_TRUE(options.isSetting);
  EXPECT_TRUE(Shown("BtnRate") && Shown("BtnSocial") && Shown("BtnAudio"));
  EXPECT_FLOAT_EQ(Any("BtnSetting").transform().localEulerAngles().z, -360.0f);

  Tap("BtnRate");
  Tap("BtnSocial");
  EXPECT_EQ(native_.urls, (std::vector<std::string>{TENFOLD_STORE_URL, TENFOLD_SOCIAL_URL}));
  // An address with another scheme is dropped without being handed to the system, so the list
  // keeps its two entries.
  options.storeUrl = "file:///etc/passwd";
  Tap("BtnRate");
  EXPECT_EQ(native_.urls.size(), 2u) << "only web addresses are handed on";
}

TEST_F(PresentationTest, TheStartUpScreenLoadsTheBattleAfterThreeSeconds) {
  // The scene holds a pointer to these services, so they are declared first and outlive it.
  engine::Services services{&clock_, &random_, &audio_, &ads_, &native_, &store_};
  engine::Scene s(&services);
  RegisterLoadingScene(s);
  s.LoadScene("Loading");
  s.Step(kFrame);
  ASSERT_NE(s.Find("Title"), nullptr);
  EXPECT_EQ(s.Find("Title")->GetComponent<engine::Label>()->text, "Tenfold");
  auto bar = [&] { return s.Find("LoadingBar")->GetComponent<engine::ClippedSprite>()->clipRect.x; };
  const float early = bar();
  for (int i = 0; i < 90; ++i) s.Step(kFrame);
  EXPECT_GT(bar(), early) << "the bar fills while it loads";
  // The clip's x climbs from a negative value towards 0 as the bar fills, so below 0 means not yet
  // full.
  EXPECT_LT(bar(), 0.0f);
  // With these, 170 frames have run. At 60 frames a second the three seconds end at 180, which the
  // next 20 frames cross.
  for (int i = 0; i < 79; ++i) s.Step(kFrame);
  EXPECT_EQ(s.activeSceneName(), "Loading");
  for (int i = 0; i < 20; ++i) s.Step(kFrame);
  EXPECT_EQ(s.activeSceneName(), "GamePlay");
  EXPECT_NE(s.FindWithTag(UIController::kTag), nullptr);
  EXPECT_NE(s.Find("Data_Collection"), nullptr) << "kept across the load";
  EXPECT_NE(AudioController::Instance, nullptr);
  // The event handlers are static and would outlast this scene, so they are cleared by hand.
  EventManager::ClearAll();
}

TEST_F(PresentationTest, BannersPlayAndGo) {
  Build();
  auto& boss = scene().Instantiate(HudLayout::BossBanner());
  // The reference turns false once the object is destroyed, so it can still be asked after the
  // banner has gone, when the plain reference would dangle.
  engine::ObjectRef<> bossRef(boss);
  auto& sprite = Child(boss, "Sprite");
  EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 3.0f);
  Seconds(0.1);
  EXPECT_GT(sprite.transform().localScale().x, 1.5f) << "shrinking into place";
  Seconds(0.2);
  EXPECT_FLOAT_EQ(sprite.transform().localScale().x, 1.0f);
  Seconds(0.8);
  EXPECT_LT(sprite.GetComponent<engine::SpriteRenderer>()->color.a, 0.05f);
  auto& unlock = scene().Instantiate(HudLayout::UnlockBanner());
  engine::ObjectRef<> unlockRef(unlock);
  auto& left = Child(unlock, "Sprite_1");
  EXPECT_FLOAT_EQ(left.transform().localPosition().x, -11.5f);
  Seconds(0.55);
  EXPECT_FLOAT_EQ(left.transform().localPosition().x, -1.5f);
  EXPECT_FLOAT_EQ(Child(unlock, "Sprite_2").transform().localPosition().x, 1.5f);
  // By now the boss banner has had 2.25 s and the unlock banner 1.15 s, both past their lifetimes
  // of 1.5 s and 1 s.
  Seconds(0.6);
  EXPECT_FALSE(bossRef) << "1.5 s after it appeared";
  EXPECT_FALSE(unlockRef) << "1 s after it appeared";
}

}  // namespace
}  // namespace game::testing
