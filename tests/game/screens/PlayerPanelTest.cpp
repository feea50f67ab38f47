/*
 * Checks the rows of the player panel, one for the character's level and one for each of six
 * skills, against the static records they read and write. A test sets levels and money, creates a
 * row from its template, steps a frame and presses the row's button, then compares records, texts
 * and sprites. The character's levels and the unlocking of a skill are paid from GV::Gold, further
 * skill levels from GV::Jewel. Skill records must be in place before the row is made, because the
 * tests expect it to start from them.
 */
#include <gtest/gtest.h>

#include "SpendingFixture.h"
#include "game/content/SpendingTemplates.h"
#include "game/screens/UIPlayer.h"
#include "game/screens/UISkin.h"

using game::SpendingTemplates;
using game::UIPlayer;
using game::UISkin;

namespace {

class PlayerPanelTest : public SpendingFixture {
 protected:
  // The frame is run before the row is handed back, and by then the row has worked out damage and
  // price from the level; the first test reads them without another step.
  engine::GameObject& MakePlayerRow() {
    engine::GameObject& row = scene.Instantiate(SpendingTemplates::PlayerRow());
    Frame();
    return row;
  }
  engine::GameObject& MakeSkinRow(int index) {
    engine::GameObject& row = scene.Instantiate(SpendingTemplates::SkinRow(index));
    Frame();
    return row;
  }
};

// Damage is level * 1.05^level and price 5 * 1.159^level. At level 1 that is 1.05 and 5.795; level
// 2 deals 2 * 1.1025 = 2.205, so the increase is 1.155. The labels round to whole numbers, showing
// 6, +1 and 1.
TEST_F(PlayerPanelTest, TheLevelSetsDamageAndPrice) {
  engine::GameObject& row = MakePlayerRow();
  EXPECT_DOUBLE_EQ(PP::PlayerDamage, 1.05);
  EXPECT_NEAR(PP::PlayerPrice, 5.795, 1e-12);
  EXPECT_NEAR(row.GetComponent<UIPlayer>()->damageIncrease, 1.155, 1e-12);
  EXPECT_EQ(TextOf(row, "TxtPlayerLevel"), "<#add8e6ff>Lv.</color> <#ffff00ff>1</color>");
  EXPECT_EQ(TextOf(row, "BtnUpgrade/TxtPlayerPrice"), "6");
  EXPECT_EQ(TextOf(row, "TxtPlayerDamageIncrease"), "+1 Dmg");
  EXPECT_EQ(TextOf(row, "TxtPlayerDamage"), "<#add8e6ff>Damage:</color> <#ffa500ff>1</color>");
}

TEST_F(PlayerPanelTest, ALevelCostsItsGoldAndTheLooksFollowTheGold) {
  engine::GameObject& row = MakePlayerRow();
  engine::GameObject& buy = *Child(row, "BtnUpgrade");
  // Just under the price of 5.795. The label says 6, but the unrounded price decides.
  GV::Gold = PP::PlayerPrice - 0.001;
  Frame();
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_disabled");
  EXPECT_EQ(SpriteOf(buy, "Down"), "ui_btn_disabled");
  EXPECT_FALSE(Shown(row, "Notifi_Player"));
  Tap(buy);
  EXPECT_EQ(PP::PlayerLevel, 1);

  GV::Gold = PP::PlayerPrice;  // exactly the price
  // Having exactly the price is enough. The purchase then leaves 0 gold, while level 2 has raised
  // the price to about 6.72, so the button is disabled again.
  Frame();
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_blue_normal");
  EXPECT_EQ(SpriteOf(buy, "Down"), "ui_btn_blue_activity");
  EXPECT_TRUE(Shown(row, "Notifi_Player"));
  Tap(buy);
  EXPECT_EQ(PP::PlayerLevel, 2);
  EXPECT_DOUBLE_EQ(GV::Gold, 0);
  EXPECT_DOUBLE_EQ(PP::PlayerDamage, 2 * 1.05 * 1.05);
  EXPECT_DOUBLE_EQ(PP::PlayerPrice, 5 * 1.159 * 1.159);
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_disabled");  // nothing left for the next one
}

// A skill is locked until its gold price is paid. That one purchase sets the unlock flag, level 1
// and the first 5% together, and turns the button from a gold price to a diamond price.
TEST_F(PlayerPanelTest, ASkillUnlocksForGoldAndTellsTheHud) {
  engine::GameObject& hud = scene.CreateObject("HUD");
  hud.tag = "_UIController";
  // Counts the "SkinUnlock" messages that reach the object tagged _UIController; one unlock has to
  // bring exactly one. The handler captures this, so the component must outlive any message sent
  // to it.
  struct Hud : engine::Component {
    int unlocks = 0;
    Hud() { Message("SkinUnlock", [this] { ++unlocks; }); }
  };
  auto& hudComp = hud.AddComponent<Hud>();
  engine::GameObject& row = MakeSkinRow(1);
  engine::GameObject& buy = *Child(row, "BtnUpgrade");
  // One gold short of the 89000 this skill costs; the tap must change nothing.
  GV::Gold = 88999;
  Frame();
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_disabled");
  EXPECT_FALSE(Shown(row, "Notifi_Skill"));
  Tap(buy);
  EXPECT_EQ(PP::PlayerSkinUnlock[1], 0);

  GV::Gold = 89000;
  Frame();
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_green_normal");
  EXPECT_EQ(SpriteOf(buy, "Down"), "ui_btn_green_activity");
  EXPECT_TRUE(Shown(row, "Notifi_Skill"));
  Tap(buy);
  EXPECT_DOUBLE_EQ(GV::Gold, 0);
  EXPECT_EQ(PP::PlayerSkinUnlock[1], 1);
  EXPECT_EQ(PP::PlayerSkinLevel[1], 1);
  EXPECT_EQ(PP::PlayerSkinProperty[1], 5);
  EXPECT_EQ(hudComp.unlocks, 1);
  EXPECT_EQ(TextOf(row, "TxtSkinLevel"), "<#add8e6ff>Lv.</color> <#ffff00ff>1</color>");
  EXPECT_EQ(TextOf(row, "TxtSkinDes"),
            "<#add8e6ff>Summon clone attack speed + </color><#ffa500ff>5%</color>");
  // From here the button sells levels: 10 diamonds for level 2, which adds another 5%.
  EXPECT_EQ(SpriteOf(buy, "Price/IconFrame"), "ui_icon_diamond");
  EXPECT_EQ(TextOf(buy, "Price/TxtSkinPrice"), "10");
  EXPECT_EQ(TextOf(buy, "TxtSkinIncrease"), "+5");
}

// Each price is tried one gold short, which must leave the skill locked, and then exactly, which
// must unlock it and leave 0. The handler is called directly, so the refusal is shown to be its
// own and not just the look of a disabled button.
TEST_F(PlayerPanelTest, UnlockPricesOfTheSixSkills) {
  const double prices[] = {12900, 89000, 441300, 1920000, 7860000, 30740000};
  for (int k = 0; k < 6; ++k) {
    engine::GameObject& row = MakeSkinRow(k);
    GV::Gold = prices[k] - 1;
    row.GetComponent<UISkin>()->OnClickSkinUpgrade();
    EXPECT_EQ(PP::PlayerSkinUnlock[static_cast<std::size_t>(k)], 0) << k;
    GV::Gold = prices[k];
    row.GetComponent<UISkin>()->OnClickSkinUpgrade();
    EXPECT_EQ(PP::PlayerSkinUnlock[static_cast<std::size_t>(k)], 1) << k;
    EXPECT_DOUBLE_EQ(GV::Gold, 0) << k;
  }
}

// A level costs 10 * 2^(level - 1) diamonds. Going from level 1 to 10 takes nine purchases, 10 +
// 20 + ... + 2560 = 10 * (2^9 - 1) = 5110, so the starting sum runs out exactly at the last one.
// This skill's property is 20 for each level.
TEST_F(PlayerPanelTest, LevelsCostDoublingDiamondsUpToTen) {
  PP::PlayerSkinUnlock[3] = 1;
  PP::PlayerSkinLevel[3] = 1;
  engine::GameObject& row = MakeSkinRow(3);
  UISkin& skin = *row.GetComponent<UISkin>();
  const float expected[] = {10, 20, 40, 80, 160, 320, 640, 1280, 2560};
  GV::Jewel = 5110;
  for (int level = 1; level < 10; ++level) {
    EXPECT_FLOAT_EQ(skin.GetPrice(), expected[level - 1]) << level;
    Tap(*Child(row, "BtnUpgrade"));
    EXPECT_EQ(PP::PlayerSkinLevel[3], level + 1);
    EXPECT_EQ(PP::PlayerSkinProperty[3], 20 * (level + 1));
  }
  EXPECT_DOUBLE_EQ(GV::Jewel, 0);
  EXPECT_EQ(PP::PlayerSkinProperty[3], 200);
}

// Level 3 to 4 costs 10 * 2^2 = 40, so 39 is refused without touching level or diamonds.
TEST_F(PlayerPanelTest, ADiamondShortLevelIsRefused) {
  PP::PlayerSkinUnlock[3] = 1;
  PP::PlayerSkinLevel[3] = 3;
  PP::PlayerSkinProperty[3] = 60;
  engine::GameObject& row = MakeSkinRow(3);
  engine::GameObject& buy = *Child(row, "BtnUpgrade");
  GV::Jewel = 39;
  Frame();
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_disabled");
  EXPECT_FALSE(Shown(row, "Notifi_Skill"));
  Tap(buy);
  EXPECT_EQ(PP::PlayerSkinLevel[3], 3);
  EXPECT_DOUBLE_EQ(GV::Jewel, 39);

  // Enough for two purchases at 40, but the next level costs 80 already; one tap buys one level
  // and leaves 40.
  GV::Jewel = 80;
  Frame();
  EXPECT_EQ(SpriteOf(buy, ""), "ui_btn_blue_normal");
  EXPECT_TRUE(Shown(row, "Notifi_Skill"));
  Tap(buy);
  EXPECT_EQ(PP::PlayerSkinLevel[3], 4);
  EXPECT_EQ(PP::PlayerSkinProperty[3], 80);
  EXPECT_DOUBLE_EQ(GV::Jewel, 40);
}

TEST_F(PlayerPanelTest, AMaxedSkillSellsNothingAndKeepsItsLooks) {
  PP::PlayerSkinUnlock[0] = 1;
  PP::PlayerSkinLevel[0] = 9;
  PP::PlayerSkinProperty[0] = 90;
  engine::GameObject& row = MakeSkinRow(0);
  engine::GameObject& buy = *Child(row, "BtnUpgrade");
  auto& increase = *Child(buy, "TxtSkinIncrease")->GetComponent<engine::Label>();
  // Size and height are taken before the last purchase, because the MAX look is made relative to
  // them: 1.5 times the size and 0.15 lower.
  const float size = increase.fontSize;
  const float y = increase.transform().localPosition().y;
  GV::Jewel = 1e6;
  Tap(buy);
  ASSERT_EQ(PP::PlayerSkinLevel[0], 10);
  EXPECT_EQ(PP::PlayerSkinProperty[0], 100);
  EXPECT_EQ(increase.text, "<#2f4f4fff>MAX</color>");
  EXPECT_FALSE(Shown(buy, "Price"));
  EXPECT_FLOAT_EQ(increase.fontSize, size * 1.5f);
  EXPECT_FLOAT_EQ(increase.transform().localPosition().y, y - 0.15f);

  auto* look = buy.GetComponent<engine::SpriteRenderer>();
  // A sprite the row does not use itself: if the tap or the refresh still repainted the button of
  // a maxed skill, this name would be gone.
  look->sprite = "as_left";
  const double jewel = GV::Jewel;
  Tap(buy);
  row.GetComponent<UISkin>()->UpgradeSkin();  // a second refresh must not grow it again
  EXPECT_EQ(PP::PlayerSkinLevel[0], 10);
  EXPECT_DOUBLE_EQ(GV::Jewel, jewel);
  EXPECT_EQ(look->sprite, "as_left");
  EXPECT_FALSE(Shown(row, "Notifi_Skill"));
  // Applied twice, the change would give 2.25 times the size and a drop of 0.3.
  EXPECT_FLOAT_EQ(increase.fontSize, size * 1.5f);
  EXPECT_FLOAT_EQ(increase.transform().localPosition().y, y - 0.15f);
}

}  // namespace
