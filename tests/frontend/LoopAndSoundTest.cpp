/*
 * Checks frame timing, made sounds and the screenshot run. Uneven frame times must come out as
 * whole game steps, sound names must give short buffers of usable samples, and a scene run for a
 * number of frames must leave a picture of its last state. The three groups share nothing; only
 * the screenshot tests use a fixture, with a scene and a folder of their own.
 */
#include "frontend/art/FixedStep.h"
#include "frontend/sdl/FrontEnd.h"
#include "frontend/sdl/SdlAudio.h"
#include "frontend/art/SoundSynth.h"
#include "platform/input/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

TEST(FixedStepTest, WholeStepsCarryTheRemainderAndALongFrameIsClamped) {
  struct Case {
    std::vector<double> frames;
    int steps;
  };
  // Steps are a sixtieth of a second. Four frames of 0.008 make 0.032, or 1.92 steps: one runs and
  // the rest is carried. The stall is cut to 0.25, which is 15 steps.
  const Case cases[] = {
      {{1.0 / 60}, 1},
      {{0.008, 0.008, 0.008, 0.008}, 1},    // two half steps make one... and a bit
      {{1.0 / 30}, 2},
      {{5.0}, 15},                          // a five second stall runs a quarter second
      {{-1.0, std::nan("")}, 0},            // a clock that went back, or garbage
  };
  for (const Case& c : cases) {
    // A new counter for each case, or the remainder of one would leak into the next.
    frontend::FixedStep fs;
    int total = 0;
    for (double f : c.frames) total += fs.Advance(f);
    EXPECT_EQ(total, c.steps) << c.frames.size() << " frames from " << c.frames[0];
  }
}

TEST(SoundTest, EverySoundTheGamePlaysIsShortAndInRange) {
  // The last name follows no pattern of the others and must still give a sound.
  for (const char* name : {"effect_player_attack_1", "effect_player_attack_4", "effect_click_btn", "effect_get_item",
                           "effect_gold_drop", "effect_open_windows", "effect_close_windows", "effect_hero_upgrade",
                           "effect_unlock_scene", "voice_skill_7", "something_else"}) {
    const auto s = frontend::SoundSynth::Effect(name);
    ASSERT_FALSE(s.empty()) << name;
    EXPECT_LE(s.size(), size_t(frontend::SoundSynth::kRate));
    float peak = 0;
    for (float v : s) {
      // Checked before the peak, because std::max(peak, NaN) keeps peak and a broken sample would
      // go unnoticed.
      ASSERT_TRUE(std::isfinite(v)) << name;
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_LE(peak, 1.0f) << name;
    EXPECT_GT(peak, 0.05f) << name << " is audible";
  }
}

TEST(SoundTest, VoicesArePooledAndMusicKeepsItsMute) {
  // Has to be set before SdlAudio is built, as the driver is chosen when audio is opened.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // no sound card on a test machine
  frontend::SdlAudio audio;
  if (!audio.ok()) GTEST_SKIP() << "no audio driver";
  // Far more than one sound at once, so the pool's limit is put to use; the voices playing may be
  // fewer but never more.
  for (int i = 0; i < 40; ++i) audio.PlaySound("effect_gold_drop");
  EXPECT_LE(audio.activeVoices(), frontend::SdlAudio::kMaxVoices);
  audio.PlaySound("");
  audio.PlayMusic("music_battle");
  audio.SetMusicMuted(true);
  EXPECT_TRUE(audio.MusicMuted());
  audio.StopMusic();
}

struct ScreenshotFixture : ::testing::Test {
  Scene scene;
  // The seed and the fixture's address go into the name to keep runs from sharing a folder, which
  // matters because TearDown removes it whole.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("tenfold-shot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                               std::to_string(reinterpret_cast<uintptr_t>(this)));
  void SetUp() override { std::filesystem::create_directories(dir); }
  void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(ScreenshotFixture, WritesTheLastOfNFramesAsAPortraitPng) {
  GameObject& o = scene.CreateObject("dot");
  auto& r = o.AddComponent<SpriteRenderer>();
  r.sprite = "white";
  r.size = {2, 2};
  r.color = {0, 0, 1, 1};
  int steps = 0;
  const std::string png = (dir / "shot.png").string();
  std::string error;
  ASSERT_TRUE(frontend::Screenshot(scene, 30, png, {}, [&](float dt) {
    ++steps;
    // Thirty moves of 0.1 take the square from the middle, pixel 360, to 660 at 100 pixels a unit.
    // It then starts at 560, so pixel 360 is blue only if an early frame was saved.
    o.transform().SetLocalX(o.transform().localPosition().x + 0.1f);  // three units right by the last frame
  }, &error)) << error;
  EXPECT_EQ(steps, 30);
  EXPECT_EQ(scene.frameCount(), 30u);

  SDL_Surface* loaded = IMG_Load(png.c_str());
  ASSERT_TRUE(loaded) << IMG_GetError();
  // A loaded PNG may have another pixel layout; converting gives 32-bit pixels whose channels are
  // in a known order.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->w, 720);
  EXPECT_EQ(s->h, 1280);
  // The pitch is in bytes, so it is divided by 4 to index whole pixels; the mask drops the alpha.
  auto at = [s](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x] & 0xffffff; };
  EXPECT_EQ(at(660, 640), 0x0000ffu);
  EXPECT_NE(at(360, 640), 0x0000ffu);
  SDL_FreeSurface(s);
}

TEST_F(ScreenshotFixture, RefusesBadRequestsWithAReason) {
  std::string error;
  EXPECT_FALSE(frontend::Screenshot(scene, 0, (dir / "a.png").string(), {}, {}, &error));
  EXPECT_NE(error.find("frames"), std::string::npos);
  // Emptied so that the first refusal's message cannot satisfy the last check.
  error.clear();
  // The folder "missing" is never made, so the file cannot be written there.
  EXPECT_FALSE(frontend::Screenshot(scene, 1, (dir / "missing" / "a.png").string(), {}, {}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
