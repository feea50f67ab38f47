// Every effect of the battle goes through the sound controller by the sound table's names.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/battle/Hero.h"
#include "game/persistence/WindowsOffline.h"
#include "game/screens/HudFixture.h"

namespace game::testing {
namespace {

class SoundNamesTest : public HudFixture {
 protected:
  bool Heard(const std::string& name) {
    const auto& s = audio_.Sounds();
    return std::find(s.begin(), s.end(), name) != s.end();
  }
};

TEST_F(SoundNamesTest, TapsPickupsUltimatesAndTheOfflineWindowUseTheTable) {
  HeroProperties::HeroUnlock[4] = 1;
  HeroProperties::HeroLevel[4] = 1;
  Build();
  Seconds(1);
  audio_.ClearSounds();

  TapAt(Battlefield());
  EXPECT_TRUE(Heard(AudioController::effect_player_attack[0]));
  KillAndStep();
  Frames(2);
  EXPECT_TRUE(Heard(AudioController::effect_gold_drop));

  Hero* hero = scene().FindObjectOfType<Hero>();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->TypeOfHero, 4);
  hero->HeroUltimate();
  EXPECT_TRUE(Heard(AudioController::voice_skill[4]));

  engine::GameObject& offline = scene().CreateObject("WindowsOffline");
  offline.SetActive(false);
  auto& window = offline.AddComponent<WindowsOffline>();
  window.Content = scene().CreateObject("Content", &offline);
  offline.SetActive(true);
  EXPECT_TRUE(Heard(AudioController::effect_open_windows));
  window.OnClickClose();
  EXPECT_TRUE(Heard(AudioController::effect_close_windows));

  // Every name heard is one of the table's; with sound off nothing is played at all.
  for (const auto& s : audio_.Sounds()) EXPECT_TRUE(s.rfind("effect_", 0) == 0 || s.rfind("voice_skill_", 0) == 0) << s;
  GameVariables::Audio = 0;
  audio_.ClearSounds();
  TapAt(Battlefield());
  hero->HeroUltimate();
  EXPECT_TRUE(audio_.Sounds().empty());
}

}  // namespace
}  // namespace game::testing
