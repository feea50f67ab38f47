/*
 * Drives the hero skill window from its opening to the last star: a star is paid for in souls, the
 * rank-up after five stars in diamonds, and missing souls are offered for diamonds in a second
 * dialog. The tests fill the hero tables and the purse, open the window on a hero and press its
 * button. A purchase is then checked in the tables, in the labels and sprites of the popup, and
 * through the counted star and rank events. The diamonds of the messages are GV::Jewel, not
 * GV::Diamond.
 */
#include <gtest/gtest.h>

#include "SpendingFixture.h"
#include "game/content/SpendingTemplates.h"
#include "game/features/DialogController.h"
#include "game/features/WindowsUIConvert.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/render/ClippedSprite.h"

using game::EventManager;
using game::SpendingTemplates;
using game::WindowsHeroSkill;
using game::WindowsUIConvert;

namespace {

class HeroSkillWindowTest : public SpendingFixture {
 protected:
  void SetUp() override {
    SpendingFixture::SetUp();
    notEnough = &scene.CreateObject("NotEnough");
    notEnough->SetActive(false);
    notEnough->AddComponent<game::DialogController>();
    root = &SpendingTemplates::BuildHeroSkillWindow(scene, nullptr, notEnough);
    window = root->GetComponent<WindowsHeroSkill>();
    popup = Child(*root, "Popup");
    convertObj = scene.Find("UI_DialogConvert");
    if (!convertObj)  // Find sees active objects only
      for (auto* o : scene.AllObjects())
        if (o->name == "UI_DialogConvert") convertObj = o;
    convert = convertObj->GetComponent<WindowsUIConvert>();
    EventManager::HeroStarArmyRankListener.Subscribe(engine::HandlerKey::Tagged(this), [this] { ++starEvents; });
    EventManager::HeroArmyRankListener.Subscribe(engine::HandlerKey::Tagged(this), [this] { ++rankEvents; });
  }
  void Open(int hero) {
    // The hero is chosen before the window is activated, as it fills itself for heroID while
    // opening; a test that opens it again closes or hides it first.
    window->heroID = hero;
    root->SetActive(true);
    Frame(20);  // the opening zoom
  }
  void Upgrade() {
    Tap(*Child(*popup, "BtnUpgrade"));
  }
  std::string Txt(const std::string& path) { return TextOf(*popup, path); }
  std::string Star(int i) { return SpriteOf(*popup, "UI_Star" + std::to_string(i)); }
  // The clip's x is the share of the price held minus 1: -1 is an empty bar, 0 a full one.
  engine::Rect Bar() { return Child(*popup, "UI_Soul/UI_Progress")->GetComponent<engine::ClippedSprite>()->clipRect; }
  void Unlock(int hero, int level) {
    HP::HeroUnlock[static_cast<std::size_t>(hero)] = 1;
    HP::HeroLevel[static_cast<std::size_t>(hero)] = level;
    // Damage and price derive from the level, so they are refreshed after it is written.
    HP::RefreshDamageAndPrice(hero);
  }

  engine::GameObject* notEnough = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* popup = nullptr;
  engine::GameObject* convertObj = nullptr;
  WindowsHeroSkill* window = nullptr;
  WindowsUIConvert* convert = nullptr;
  int starEvents = 0;
  int rankEvents = 0;
};

TEST_F(HeroSkillWindowTest, ALockedHeroShowsNothingToBuy) {
  // A hundred souls would pay for the first star many times over, so only the lock stops the
  // press; not even the offer may appear.
  HP::HeroSoul[5] = 100;
  Open(5);
  EXPECT_EQ(Txt("UI_Txt_Level"), "Lv. 0");
  EXPECT_EQ(Txt("UI_Txt_Damage"), "Dmg: 0");
  EXPECT_EQ(SpriteOf(*popup, "BtnUpgrade"), "ui_btn_upgrade_star_disable");
  EXPECT_EQ(SpriteOf(*popup, "BtnUpgrade/Down"), "ui_btn_upgrade_star_disable");
  EXPECT_FALSE(Shown(*popup, "UI_Txt_Dmg_Percent"));
  Upgrade();
  EXPECT_EQ(HP::HeroSoul[5], 100);
  EXPECT_EQ(HP::HeroStarArmyRank[5], 0);
  EXPECT_FALSE(convertObj->activeSelf());
}

TEST_F(HeroSkillWindowTest, OpeningShowsTheHeroSkillsAndItem) {
  Unlock(0, 120);
  HP::HeroItem[0] = 3;
  Open(0);
  EXPECT_EQ(Txt("UI_Txt_Name"), "Zeus");
  EXPECT_EQ(Txt("UI_Txt_Level"), "Lv. 120");
  EXPECT_EQ(Txt("UI_Txt_Item_Name"), HP::ItemName[0]);
  EXPECT_EQ(Txt("UI_Txt_Item_Amount"), "Rank: 3");
  EXPECT_EQ(Txt("UI_Txt_Item_Dmg"), "Dmg: +150%");
  EXPECT_EQ(SpriteOf(*popup, "UI_Item_Icon"), "20010008");
  EXPECT_EQ(SpriteOf(*popup, "UI_Head_Icon"), HP::HeroName[0]);
  EXPECT_EQ(Txt("UI_Skill_Name0"), HP::SkillName(0, 0));
  EXPECT_EQ(Txt("UI_Skill_Desc0"), "Increase this hero's damage by 50%");
  // The multiplier after the next star, shown as the gain over the base: 1.1 reads +10%.
  EXPECT_EQ(Txt("UI_Txt_Dmg_Percent"), "+10% Damage");
  // Level 120 has opened the first four skills, so the locks remain on indexes 4 to 7.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(Shown(*popup, "UI_Skill_Icon" + std::to_string(i) + "/Lock"), i >= 4) << i;
  EXPECT_EQ(SpriteOf(*popup, "UI_Skill_Icon2"), "20010003");

  // At the cap even the last skill's lock is gone.
  root->SetActive(false);
  HP::HeroLevel[0] = 999;
  Open(0);
  EXPECT_FALSE(Shown(*popup, "UI_Skill_Icon7/Lock"));
}

TEST_F(HeroSkillWindowTest, MissingSoulsAreOfferedForDiamondsAndTheStarIsBoughtNext) {
  Unlock(0, 1);
  Open(0);
  EXPECT_EQ(Txt("UI_Soul/UI_Txt_Jewel"), "0/1");
  EXPECT_FLOAT_EQ(Bar().x, -1.0f);
  Upgrade();
  ASSERT_TRUE(convertObj->activeSelf());
  EXPECT_EQ(convert->strMess, "Buy 1<sprite=21> with 10<sprite=14> Do you want continue?");
  EXPECT_EQ(TextOf(*Child(*convertObj, "Content"), "UI_Txt_Mess"), convert->strMess);
  EXPECT_EQ(TextOf(*Child(*convertObj, "Content"), "UI_Txt_Name"), "Zeus");
  EXPECT_EQ(convert->NumberItem, 1);
  EXPECT_FLOAT_EQ(convert->PriceItem, 10);
  EXPECT_EQ(HP::HeroStarArmyRank[0], 0);

  // Too few diamonds: the not-enough dialog, nothing charged.
  GV::Jewel = 9;
  Frame(20);
  Tap(*Child(*convertObj, "Content/BtnOK"));
  Frame(20);
  EXPECT_TRUE(notEnough->activeSelf());
  EXPECT_EQ(notEnough->GetComponent<game::DialogController>()->IndexDialog, GV::DialogNotEnough);
  EXPECT_EQ(notEnough->GetComponent<game::DialogController>()->strMessage,
            "Not enough diamond. Are you buy more diamond?");
  EXPECT_FALSE(convertObj->activeSelf());
  EXPECT_EQ(HP::HeroSoul[0], 0);
  EXPECT_DOUBLE_EQ(GV::Jewel, 9);

  // Exactly the price is enough. OK buys the soul alone; the star still needs its own press, after
  // the frames in which the offer closes.
  GV::Jewel = 10;
  Upgrade();
  Frame(20);
  Tap(*Child(*convertObj, "Content/BtnOK"));
  EXPECT_DOUBLE_EQ(GV::Jewel, 0);
  EXPECT_EQ(HP::HeroSoul[0], 1);
  EXPECT_EQ(Txt("UI_Soul/UI_Txt_Jewel"), "1/1");
  EXPECT_FLOAT_EQ(Bar().x, 0.0f);
  Frame(20);
  Upgrade();
  EXPECT_EQ(HP::HeroStarArmyRank[0], 1);
  EXPECT_EQ(HP::HeroSoul[0], 0);
  EXPECT_FLOAT_EQ(HP::HeroArmyRankDamage[0], 1.1f);
  // In this window ui_icon_star_3 is a lit star and ui_icon_star_4 an unlit one.
  EXPECT_EQ(Star(0), "ui_icon_star_3");
  EXPECT_EQ(Star(1), "ui_icon_star_4");
  EXPECT_EQ(starEvents, 1);
}

TEST_F(HeroSkillWindowTest, AStarPricedAboveTheSoulsHeldBuysTheWholePriceThenLeavesTheRest) {
  Unlock(2, 10);
  HP::HeroArmyRank[2] = 2;
  HP::HeroStarArmyRank[2] = 2;
  // The next star costs 2^(2 - 1) * (2 + 1) = 6 souls. Only one is missing, yet the offer is for
  // all 6 at 60 diamonds, which makes 5 + 6 = 11 souls and leaves 5 after the star.
  HP::HeroSoul[2] = 5;
  GV::Jewel = 60;
  Open(2);
  EXPECT_EQ(Txt("UI_Soul/UI_Txt_Jewel"), "5/6");
  EXPECT_NEAR(Bar().x, 5.0f / 6.0f - 1.0f, 1e-6);
  Upgrade();
  ASSERT_TRUE(convertObj->activeSelf());
  EXPECT_EQ(convert->NumberItem, 6);
  Frame(20);
  Tap(*Child(*convertObj, "Content/BtnOK"));
  EXPECT_EQ(HP::HeroSoul[2], 11);
  EXPECT_DOUBLE_EQ(GV::Jewel, 0);
  Frame(20);  // the dialog zooms away
  Upgrade();
  EXPECT_EQ(HP::HeroStarArmyRank[2], 3);
  EXPECT_EQ(HP::HeroSoul[2], 5);
}

TEST_F(HeroSkillWindowTest, TheWholeTrackFromRankOneToFiveStarsOfRankFive) {
  Unlock(1, 50);
  // The purse covers the whole track, 465 souls and 750 diamonds, so no press ends in an offer.
  HP::HeroSoul[1] = 100000;
  GV::Jewel = 1e6;
  Open(1);
  // HeroArmyRankDamage after each purchase, and where the track stands after it.
  const float expected[5][6] = {
      {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.0f},
      {2.2f, 2.4f, 2.6f, 2.8f, 3.0f, 4.0f},
      {4.4f, 4.8f, 5.2f, 5.6f, 6.0f, 8.0f},
      {8.8f, 9.6f, 10.4f, 11.2f, 12.0f, 16.0f},
      {17.6f, 19.2f, 20.8f, 22.4f, 24.0f, 0},
  };
  const char* frames[5] = {"ui_icon_frame_white", "ui_icon_frame_green", "ui_icon_frame_blue",
                           "ui_icon_frame_purple", "ui_icon_frame_orange"};
  int souls = HP::HeroSoul[1];
  double jewel = GV::Jewel;
  // The multiplier is 2^(rank - 1) * (1 + 0.1 * stars): rank 3 with two stars gives 4 * 1.2 = 4.8.
  // The sixth column is the value after the rank-up, and its 0 at rank 5 is never compared.
  for (int rank = 1; rank <= 5; ++rank) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(SpriteOf(*popup, "UI_Icon_Frame"), frames[rank - 1]);
    for (int star = 0; star < 5; ++star) {
      const int price = (1 << (rank - 1)) * (1 + star);
      EXPECT_EQ(Txt("UI_Soul/UI_Txt_Jewel"), std::to_string(souls) + "/" + std::to_string(price));
      Upgrade();
      souls -= price;
      EXPECT_EQ(HP::HeroSoul[1], souls);
      EXPECT_FLOAT_EQ(HP::HeroArmyRankDamage[1], expected[rank - 1][star]) << star;
      EXPECT_EQ(Star(star), "ui_icon_star_3");
    }
    // Rank 5 has no further rank-up: its stars stay at 5 instead of turning to -1.
    if (rank == 5) break;
    // Five stars lit: waiting for the rank-up, which costs diamonds only.
    EXPECT_EQ(HP::HeroStarArmyRank[1], -1);
    EXPECT_FALSE(Shown(*popup, "UI_Soul"));
    EXPECT_TRUE(Shown(*popup, "UI_Rankup"));
    // 50, 100, 200 and 400 diamonds for the four rank-ups.
    const double rankPrice = 50.0 * (1 << (rank - 1));
    EXPECT_EQ(Txt("UI_Rankup/UI_Txt_PriceUpRank"), "Price: " + std::to_string(static_cast<int>(rankPrice)));
    // The label gives the total gain after the rank-up, not the step: 2.0 reads +100%, 4.0 reads
    // +300%. Adding 0.5 rounds to the nearest percent.
    EXPECT_EQ(Txt("UI_Txt_Dmg_Percent"), "+" + std::to_string(static_cast<int>((expected[rank - 1][5] - 1) * 100 + 0.5f)) + "% Damage");
    Upgrade();
    jewel -= rankPrice;
    EXPECT_DOUBLE_EQ(GV::Jewel, jewel);
    EXPECT_EQ(HP::HeroArmyRank[1], rank + 1);
    EXPECT_EQ(HP::HeroStarArmyRank[1], 0);
    EXPECT_FLOAT_EQ(HP::HeroArmyRankDamage[1], expected[rank - 1][5]);
    EXPECT_EQ(HP::HeroSoul[1], souls);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Star(i), "ui_icon_star_4");
    EXPECT_TRUE(Shown(*popup, "UI_Soul"));
    EXPECT_FALSE(Shown(*popup, "UI_Rankup"));
  }
  EXPECT_EQ(HP::HeroArmyRank[1], 5);
  EXPECT_EQ(HP::HeroStarArmyRank[1], 5);
  EXPECT_FALSE(Shown(*popup, "BtnUpgrade"));
  // 25 stars plus the 4 rank-ups, each of which also resets the stars and fires the star event.
  EXPECT_EQ(starEvents, 29);
  EXPECT_EQ(rankEvents, 4);
  // The end of the track: a press from code buys nothing more.
  window->OnClickUpgrade();
  EXPECT_EQ(HP::HeroSoul[1], souls);
  EXPECT_FLOAT_EQ(HP::HeroArmyRankDamage[1], 24.0f);
  EXPECT_EQ(starEvents, 29);
}

TEST_F(HeroSkillWindowTest, TheRankUpWaitsForEnoughDiamondsAndSurvivesReopening) {
  Unlock(0, 10);
  HP::HeroStarArmyRank[0] = -1;
  // Ten short of the 50: unlike missing souls, missing diamonds open neither dialog here, and the
  // press changes nothing.
  GV::Jewel = 40;
  Open(0);
  EXPECT_TRUE(Shown(*popup, "UI_Rankup"));
  EXPECT_FALSE(Shown(*popup, "UI_Soul"));
  EXPECT_EQ(Txt("UI_Rankup/UI_Txt_PriceUpRank"), "Price: 50");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Star(i), "ui_icon_star_3");
  Upgrade();
  EXPECT_EQ(HP::HeroArmyRank[0], 1);
  EXPECT_DOUBLE_EQ(GV::Jewel, 40);
  EXPECT_FALSE(convertObj->activeSelf());
  EXPECT_FALSE(notEnough->activeSelf());

  Tap(*Child(*popup, "BtnClose"));
  Frame(20);
  EXPECT_FALSE(root->activeSelf());
  // The closing zoom must give the popup its full scale back.
  EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.0f);

  GV::Jewel = 50;
  Open(0);
  Upgrade();
  EXPECT_EQ(HP::HeroArmyRank[0], 2);
  EXPECT_EQ(HP::HeroStarArmyRank[0], 0);
  EXPECT_DOUBLE_EQ(GV::Jewel, 0);
  EXPECT_FLOAT_EQ(HP::HeroArmyRankDamage[0], 2.0f);
  EXPECT_EQ(SpriteOf(*popup, "UI_Icon_Frame"), "ui_icon_frame_green");
  const engine::Color c = Child(*popup, "UI_Txt_Name")->GetComponent<engine::Label>()->color;
  EXPECT_EQ(c.r, 0.0f);
  EXPECT_EQ(c.g, 1.0f);
  EXPECT_EQ(Txt("UI_Soul/UI_Txt_Jewel"), "0/2");
}

}  // namespace

namespace {

TEST_F(HeroSkillWindowTest, ASecondOkWhileTheOfferClosesBuysNothingMore) {
  Unlock(0, 1);
  GV::Jewel = 100;
  Open(0);
  Upgrade();
  Frame(20);
  // OK is called twice from code, one frame apart, while the offer is still zooming away. The 90
  // diamonds left would pay for another soul, so only the closing state prevents a second
  // purchase.
  convert->OnClickOK();
  Frame();
  convert->OnClickOK();
  EXPECT_DOUBLE_EQ(GV::Jewel, 90);
  EXPECT_EQ(HP::HeroSoul[0], 1);
}

}  // namespace

namespace {

TEST_F(HeroSkillWindowTest, AHeroWaitingForItsRankUpCanBuyItAfterAHeroAtTheEndOfTheTrack) {
  Unlock(0, 10);
  Unlock(1, 10);
  HP::HeroArmyRank[1] = 5;
  HP::HeroStarArmyRank[1] = 5;
  HP::HeroStarArmyRank[0] = -1;
  GV::Jewel = 50;
  // Hero 1 comes first because the end of the track hides the upgrade button; the same window must
  // show it again for hero 0.
  Open(1);
  EXPECT_FALSE(Shown(*popup, "BtnUpgrade"));
  Tap(*Child(*popup, "BtnClose"));
  Frame(20);
  Open(0);
  ASSERT_TRUE(Shown(*popup, "BtnUpgrade"));
  Upgrade();
  EXPECT_EQ(HP::HeroArmyRank[0], 2);
  EXPECT_DOUBLE_EQ(GV::Jewel, 0);
}

}  // namespace
