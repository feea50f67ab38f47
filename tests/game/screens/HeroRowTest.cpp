#include <gtest/gtest.h>

#include "SpendingFixture.h"
#include "game/content/SpendingTemplates.h"
#include "game/core/UltilG.h"
#include "game/persistence/SaveLayout.h"
#include "game/persistence/SavePrefs.h"
#include "game/screens/UIHero.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/store/MemoryStore.h"

using game::EventManager;
using game::SpendingTemplates;
using game::UIHero;

namespace {

class HeroRowTest : public SpendingFixture {
 protected:
  engine::GameObject& MakeRow(int hero) {
    engine::GameObject& row = scene.Instantiate(SpendingTemplates::HeroRow(hero));
    Frame();  // the row's first run
    return row;
  }
  static UIHero& Row(engine::GameObject& row) { return *row.GetComponent<UIHero>(); }
  engine::GameObject& Buy(engine::GameObject& row) { return *Child(row, "BtnUpgrade"); }
  // The skill icons of the row, in order: sprite, lock shown, lock text, local x.
  struct Icon {
    std::string sprite;
    bool locked;
    std::string text;
    float x;
  };
  static std::vector<Icon> Icons(UIHero& row) {
    std::vector<Icon> out;
    for (auto& ref : row.UI_Skill_List) {
      engine::GameObject* icon = ref.get();
      if (!icon) continue;
      engine::GameObject& lock = icon->transform().GetChild(0)->gameObject();
      out.push_back({icon->GetComponent<engine::SpriteRenderer>()->sprite, lock.activeSelf(),
                     lock.transform().GetChild(0)->gameObject().GetComponent<engine::Label>()->text,
                     icon->transform().localPosition().x});
    }
    return out;
  }
  // What an unlocked row shows of its amounts.
  static std::vector<std::string> Look(engine::GameObject& r) {
    return std::vector<std::string>{TextOf(r, "TxtHeroName"),
                                    TextOf(r, "TxtHeroDamage"),
                                    TextOf(r, "TxtHeroNext"),
                                    TextOf(r, "BtnUpgrade/TxtHeroDiamondPrice"),
                                    TextOf(r, "BtnUpgrade/GoldPrice/TxtHeroGoldPrice"),
                                    SpriteOf(r, "BtnUpgrade"),
                                    SpriteOf(r, "BtnUpgrade/Down"),
                                    Shown(r, "Notifi_1") ? "can buy" : "cannot buy",
                                    Shown(r, "Notifi_0") ? "star" : "no star"};
  }
  void Unlocked(int hero, int level) {
    HP::HeroUnlock[static_cast<std::size_t>(hero)] = 1;
    HP::HeroLevel[static_cast<std::size_t>(hero)] = level;
    HP::RefreshDamageAndPrice(hero);
  }
};

TEST_F(HeroRowTest, LockedRowCountsSoulsAndUnlocksForTenWithATap) {
  engine::GameObject& hud = scene.CreateObject("HUD");
  hud.tag = "_UIController";
  struct Hud : engine::Component {
    int toggles = 0;
    Hud() { Message("onClickOutSlider", [this] { ++toggles; }); }
  };
  auto& hudComp = hud.AddComponent<Hud>();
  std::vector<int> unlocked, levelled;
  EventManager::HeroUnlockListener.Subscribe(engine::HandlerKey::Tagged(&unlocked), [&](int id) {
    unlocked.push_back(id);
    EXPECT_EQ(HP::HeroLevel[3], 0);  // the hero is placed before its first level
  });
  EventManager::HeroLevelUpListener.Subscribe(engine::HandlerKey::Tagged(&levelled), [&](int id) { levelled.push_back(id); });

  HP::HeroSoul[3] = 9;
  engine::GameObject& row = MakeRow(3);
  EXPECT_EQ(TextOf(row, "BtnUpgrade/TxtHeroDiamondPrice"), "9/10");
  EXPECT_EQ(TextOf(row, "BtnUpgrade/GoldPrice/TxtHeroGoldPrice"), "Kill 16 Boss to unlock!");
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade"), "ui_btn_disabled");
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade/Down"), "ui_btn_disabled");
  EXPECT_FALSE(Shown(row, "Notifi_1"));
  EXPECT_FALSE(Shown(row, "BtnUpgrade/HeroGoldIcon"));
  EXPECT_FALSE(Shown(row, "Star0"));
  Tap(Buy(row));
  EXPECT_EQ(HP::HeroUnlock[3], 0);
  EXPECT_EQ(HP::HeroSoul[3], 9);

  HP::HeroSoul[3] = 10;
  Frame();
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade"), "ui_btn_green_normal");
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade/Down"), "ui_btn_green_activity");
  EXPECT_TRUE(Shown(row, "Notifi_1"));
  EXPECT_EQ(TextOf(row, "BtnUpgrade/TxtHeroDiamondPrice"), "10/10");

  Tap(Buy(row));
  EXPECT_EQ(HP::HeroSoul[3], 0);
  EXPECT_EQ(HP::HeroUnlock[3], 1);
  EXPECT_EQ(HP::HeroLevel[3], 1);
  EXPECT_EQ(unlocked, std::vector<int>{3});
  EXPECT_EQ(levelled, std::vector<int>{3});
  EXPECT_EQ(hudComp.toggles, 1);
  EXPECT_TRUE(Shown(row, "Star0"));
  auto icons = Icons(Row(row));
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].sprite, "20040001");
  EXPECT_TRUE(icons[0].locked);
  EXPECT_EQ(icons[0].text, "LV 10");
  EXPECT_EQ(TextOf(row, "TxtHeroName"), "OmniKnight <#add8e6ff>Lv.</color> <#ffff00ff>1</color>");
  // Now it sells levels: the crystal icon beside the count, the blue look once it can pay.
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade"), GV::Gold >= HP::HeroPrice[3] && GV::Diamond >= 1 ? "ui_btn_blue_normal"
                                                                                           : "ui_btn_disabled");
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade/HeroSoulIcon"), "ui_icon_jinghua");
  EXPECT_TRUE(Shown(row, "BtnUpgrade/HeroGoldIcon"));
}

TEST_F(HeroRowTest, ALevelNeedsOneCrystalAndTheGoldPrice) {
  Unlocked(0, 5);
  const double price = HP::PriceAtLevel(0, 5);
  engine::GameObject& row = MakeRow(0);
  struct Case {
    double diamond, gold;
    bool buys;
    const char* diamondText;
    const char* goldColour;
  };
  const Case cases[] = {
      {0, price, false, "<#c80000ff>0</color>/1", "<#ffffffff>"},
      {1, price - 1, false, "<#ffffffff>1</color>/1", "<#c80000ff>"},
      {0, 0, false, "<#c80000ff>0</color>/1", "<#c80000ff>"},
      {1, price, true, "<#ffffffff>1</color>/1", "<#ffffffff>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.diamondText);
    GV::Diamond = c.diamond;
    GV::Gold = c.gold;
    HP::HeroLevel[0] = 5;
    HP::RefreshDamageAndPrice(0);
    Frame();
    // The look tells what a press does.
    EXPECT_EQ(SpriteOf(row, "BtnUpgrade"), c.buys ? "ui_btn_blue_normal" : "ui_btn_disabled");
    EXPECT_EQ(Shown(row, "Notifi_1"), c.buys);
    EXPECT_EQ(TextOf(row, "BtnUpgrade/TxtHeroDiamondPrice"), c.diamondText);
    EXPECT_EQ(TextOf(row, "BtnUpgrade/GoldPrice/TxtHeroGoldPrice"),
              std::string(c.goldColour) + game::UltilG::DoubleConvert(price, 2) + "</color>");
    Tap(Buy(row));
    EXPECT_EQ(HP::HeroLevel[0], c.buys ? 6 : 5);
    EXPECT_DOUBLE_EQ(GV::Diamond, c.buys ? 0 : c.diamond);
    EXPECT_DOUBLE_EQ(GV::Gold, c.buys ? 0 : c.gold);
  }
  // A stale price (a hero never priced reads 0) is not what the look goes by: the press prices
  // from the level, and so does the look.
  HP::HeroPrice[0] = 0;
  GV::Diamond = 1;
  GV::Gold = 0;
  Frame();
  EXPECT_EQ(SpriteOf(row, "BtnUpgrade"), "ui_btn_disabled");
  Tap(Buy(row));
  EXPECT_EQ(HP::HeroLevel[0], 6) << "nothing bought";
  // The next level is priced from the new level, and the gain is the base damage one level adds.
  EXPECT_DOUBLE_EQ(HP::HeroPrice[0], HP::PriceAtLevel(0, 6));
  EXPECT_DOUBLE_EQ(Row(row).Next, HP::DamageAtLevel(0, 7) - HP::DamageAtLevel(0, 6));
  EXPECT_EQ(TextOf(row, "TxtHeroNext"),
            "<#add8e6ff>Next:</color> <#ffa500ff>+" + game::UltilG::DoubleConvert(Row(row).Next, 2) + "</color>");
}

// A row draws again only when an amount it is made from moved: after each change, it must show
// what a row made from scratch shows.
TEST_F(HeroRowTest, AnUnlockedRowFollowsEveryAmountItShows) {
  Unlocked(2, 30);
  GV::Diamond = 3;
  GV::Gold = HP::PriceAtLevel(2, 30) * 2;
  engine::GameObject& row = MakeRow(2);
  struct Case {
    const char* what;
    void (*change)();
  };
  const Case cases[] = {
      {"damage percent", [] { HP::HeroDamagePercent[2] += 0.5f; }},
      {"rank damage", [] { HP::HeroArmyRankDamage[2] += 0.25f; }},
      {"items", [] { HP::HeroItem[2] += 1; }},
      {"crystals spent", [] { GV::Diamond = 0; }},
      {"crystals back", [] { GV::Diamond = 2; }},
      {"gold below the price", [] { GV::Gold = HP::HeroPrice[2] / 2; }},
      {"gold within a price", [] { GV::Gold = HP::HeroPrice[2] * 0.9; }},
      {"gold at the price", [] { GV::Gold = HP::HeroPrice[2]; }},
      // The star badge: the next star costs 2^(rank - 1) * (stars + 1) souls.
      {"souls for a star", [] { HP::HeroSoul[2] = 3; }},
      {"a star", [] { HP::HeroStarArmyRank[2] = 3; }},
      {"souls again", [] { HP::HeroSoul[2] = 10; }},
      {"a rank", [] { HP::HeroArmyRank[2] = 3; }},
  };
  for (const Case& c : cases) {
    c.change();
    Frame();
    engine::GameObject& fresh = MakeRow(2);
    EXPECT_EQ(Look(row), Look(fresh)) << c.what;
    scene.Destroy(fresh);
    Frame();
  }
  // A level written without its price shows at the next redraw, even one for the crystals alone:
  // the row prices its hero again, as a press would.
  HP::HeroLevel[2] = 31;
  GV::Diamond += 1;
  Frame();
  EXPECT_DOUBLE_EQ(HP::HeroPrice[2], HP::PriceAtLevel(2, 31));
  EXPECT_NE(TextOf(row, "BtnUpgrade/GoldPrice/TxtHeroGoldPrice").find(game::UltilG::DoubleConvert(HP::PriceAtLevel(2, 31), 2)),
            std::string::npos);
}

// Rows under one parent are asked by their list only when something they show may have moved:
// after each change every row, of the hero that changed or not, must look like a row made from
// scratch, also one that was hidden during the change.
TEST_F(HeroRowTest, RowsOfOneListEachFollowWhatMovedForThem) {
  Unlocked(0, 5);
  Unlocked(1, 30);
  Unlocked(2, 60);
  GV::Diamond = 2;
  GV::Gold = 0;
  engine::GameObject& list = scene.CreateObject("List");
  std::vector<engine::GameObject*> rows;
  for (int hero : {0, 1, 2, 1}) rows.push_back(&scene.Instantiate(SpendingTemplates::HeroRow(hero), &list));
  Frame();
  struct Case {
    const char* what;
    void (*change)(std::vector<engine::GameObject*>& rows);
  };
  const Case cases[] = {
      {"items of one hero", [](auto&) { HP::HeroItem[1] += 1; }},
      {"rank damage of another", [](auto&) { HP::HeroArmyRankDamage[2] += 0.25f; }},
      {"gold at one price", [](auto&) { GV::Gold = HP::HeroPrice[1]; }},
      {"gold a little more", [](auto&) { GV::Gold = HP::HeroPrice[1] * 1.01; }},
      {"gold below every price", [](auto&) { GV::Gold = HP::HeroPrice[0] / 2; }},
      {"gold at every price", [](auto&) { GV::Gold = HP::HeroPrice[0] + HP::HeroPrice[1] + HP::HeroPrice[2]; }},
      {"crystals spent", [](auto&) { GV::Diamond = 0; }},
      {"crystals back", [](auto&) { GV::Diamond = 1; }},
      {"souls of one hero", [](auto&) { HP::HeroSoul[0] = 1; }},
      {"a stale price", [](auto&) { HP::HeroPrice[1] = 0; }},
      {"a row hidden while its hero moves",
       [](auto& r) {
         r[2]->SetActive(false);
         HP::HeroDamagePercent[2] += 1.0f;
         GV::Gold = 0;
       }},
      {"the hidden row back", [](auto& r) { r[2]->SetActive(true); }},
      {"one of two rows of a hero destroyed",
       [](auto& r) {
         r[3]->scene().Destroy(*r[3]);
         r.pop_back();
       }},
      {"that hero after", [](auto&) { HP::HeroStarArmyRank[1] = 2; }},
  };
  for (const Case& c : cases) {
    c.change(rows);
    Frame();
    for (engine::GameObject* row : rows) {
      if (!row->activeSelf()) continue;
      engine::GameObject& fresh = MakeRow(Row(*row).heroID);
      EXPECT_EQ(Look(*row), Look(fresh)) << c.what << ", hero " << Row(*row).heroID;
      scene.Destroy(fresh);
      Frame();
    }
  }
}

TEST_F(HeroRowTest, ReachingASkillLevelAppliesItOnceAndOpensTheNextIcon) {
  Unlocked(0, 9);
  engine::GameObject& row = MakeRow(0);
  ASSERT_EQ(Icons(Row(row)).size(), 1u);
  GV::Diamond = 100;
  GV::Gold = 1e12;
  Row(row).OnClickHeroUpgrade();  // 9 -> 10: hero 0's first skill adds 50 % to its own damage
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[0], 1.5f);
  auto icons = Icons(Row(row));
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_FALSE(icons[0].locked);
  EXPECT_TRUE(icons[1].locked);  // the next skill, shown with the level that opens it
  EXPECT_EQ(icons[1].text, "LV 25");
  EXPECT_EQ(icons[1].sprite, "20010002");
  EXPECT_NEAR(icons[1].x, -0.71f, 1e-6);
  Row(row).OnClickHeroUpgrade();  // 10 -> 11 applies nothing more
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[0], 1.5f);
  EXPECT_EQ(Icons(Row(row)).size(), 2u);
}

TEST_F(HeroRowTest, TheLastSkillOpensAtTheCapAndAPressThereOnlyPlaysTheEffect) {
  Unlocked(0, 998);
  engine::GameObject& row = MakeRow(0);
  EXPECT_EQ(Icons(Row(row)).size(), 8u);
  GV::Diamond = 5;
  GV::Gold = 1e300;
  const float before = HP::HeroDamagePercent[0];
  Row(row).OnClickHeroUpgrade();
  EXPECT_EQ(HP::HeroLevel[0], 999);
  EXPECT_FLOAT_EQ(HP::HeroDamagePercent[0], before + 99.99f);
  EXPECT_EQ(Icons(Row(row)).size(), 8u);  // no ninth icon
  const double gold = GV::Gold;
  Row(row).OnClickHeroUpgrade();
  EXPECT_EQ(HP::HeroLevel[0], 999);
  EXPECT_DOUBLE_EQ(GV::Diamond, 4);
  EXPECT_DOUBLE_EQ(GV::Gold, gold);
  EXPECT_NE(Child(*Child(row, "HeroIcon"), "HeroBuffLevel"), nullptr);
  Frame(40);  // the effect lives half a second
  EXPECT_EQ(Child(*Child(row, "HeroIcon"), "HeroBuffLevel"), nullptr);
}

TEST_F(HeroRowTest, ARowMadeForAHighLevelShowsEveryOpenedSkillAndTheNext) {
  Unlocked(25, 120);
  engine::GameObject& row = MakeRow(25);
  auto icons = Icons(Row(row));
  ASSERT_EQ(icons.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(icons[static_cast<std::size_t>(i)].locked) << i;
  EXPECT_TRUE(icons[4].locked);
  EXPECT_EQ(icons[4].text, "LV 200");
  EXPECT_EQ(icons[2].sprite, "20060003");  // hero 25 borrows the icon set of hero 5
}

TEST(HeroRowIcons, IconSetsByHero) {
  const std::pair<int, const char*> cases[] = {{0, "2001"},  {8, "2009"},  {9, "2010"}, {21, "2022"},
                                               {22, "2003"}, {28, "2009"}, {29, "2010"}, {30, ""}, {-1, ""}};
  for (auto [hero, text] : cases) EXPECT_EQ(UIHero::ReturnString(hero), text) << hero;
}

TEST_F(HeroRowTest, TheStarBadgeFollowsTheSoulPriceOfTheNextStar) {
  Unlocked(2, 3);
  engine::GameObject& row = MakeRow(2);
  struct Case {
    int rank, stars, souls;
    bool badge;
  };
  const Case cases[] = {
      {1, 0, 0, false}, {1, 0, 1, true},  {2, 2, 5, false}, {2, 2, 6, true},
      {3, -1, 0, true},  // the rank-up state costs no souls, so its badge always shows
      {5, 4, 80, true},  {5, 5, 1000, false},
  };
  for (const Case& c : cases) {
    HP::HeroArmyRank[2] = c.rank;
    HP::HeroStarArmyRank[2] = c.stars;
    HP::HeroSoul[2] = c.souls;
    Frame();
    EXPECT_EQ(Shown(row, "Notifi_0"), c.badge) << c.rank << "/" << c.stars << "/" << c.souls;
  }
}

TEST_F(HeroRowTest, RankEventsRepaintFrameNameAndStars) {
  Unlocked(1, 3);
  engine::GameObject& row = MakeRow(1);
  HP::HeroArmyRank[1] = 3;
  EventManager::FireHeroArmyRankListener();
  EXPECT_EQ(SpriteOf(row, "HeroIcon"), "ui_icon_frame_blue");
  const engine::Color c = Child(row, "TxtHeroName")->GetComponent<engine::Label>()->color;
  EXPECT_EQ(c.g, 1.0f);
  EXPECT_EQ(c.r, 0.0f);
  HP::HeroStarArmyRank[1] = 2;
  EventManager::FireHeroStarArmyRankListener();
  EXPECT_EQ(SpriteOf(row, "Star1"), "ui_icon_star_1");
  EXPECT_EQ(SpriteOf(row, "Star2"), "ui_icon_star_2");
  HP::HeroStarArmyRank[1] = 0;
  EventManager::FireHeroStarArmyRankListener();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(SpriteOf(row, "Star" + std::to_string(i)), "ui_icon_star_2");
  // A row that is switched off stops listening, and listens again when switched back on.
  row.SetActive(false);
  HP::HeroArmyRank[1] = 5;
  EventManager::FireHeroArmyRankListener();
  HP::HeroStarArmyRank[1] = 1;
  EventManager::FireHeroStarArmyRankListener();
  EXPECT_EQ(SpriteOf(row, "HeroIcon"), "ui_icon_frame_blue");
  EXPECT_EQ(SpriteOf(row, "Star0"), "ui_icon_star_2");
  row.SetActive(true);
  EXPECT_EQ(SpriteOf(row, "HeroIcon"), "ui_icon_frame_blue");
  EventManager::FireHeroArmyRankListener();
  EXPECT_NE(SpriteOf(row, "HeroIcon"), "ui_icon_frame_blue");
  // A destroyed row is told nothing more (under the sanitizer a call would be a use after free).
  scene.Destroy(row);
  Frame();
  EventManager::FireHeroArmyRankListener();
  EventManager::FireHeroStarArmyRankListener();
}

// A load fills the hero tables whole, past the counts the list watches: the open rows show the
// loaded game all the same, one whose hero the load locked and then unlocked again included.
TEST_F(HeroRowTest, ASaveLoadedUnderOpenRowsShowsInThem) {
  Unlocked(1, 30);
  Unlocked(2, 60);
  GV::Diamond = 2;
  GV::Gold = 1e12;
  engine::GameObject& list = scene.CreateObject("List");
  engine::GameObject& one = scene.Instantiate(SpendingTemplates::HeroRow(1), &list);
  engine::GameObject& two = scene.Instantiate(SpendingTemplates::HeroRow(2), &list);
  Frame();
  engine::MemoryStore store;
  game::SavePrefs prefs(store);
  // Saved from the raw tables and put back: the rows never see the saved state but through the load.
  auto saveWith = [&](int items, int unlock) {
    HP::HeroItem.raw[1] = items;
    HP::HeroUnlock.raw[2] = unlock;
    game::SaveLayout::WriteAll(prefs);
    HP::HeroItem.raw[1] = 0;
    HP::HeroUnlock.raw[2] = 1;
  };
  saveWith(3, 0);
  game::SaveLayout::ReadAll(prefs);
  Frame();
  engine::GameObject& fresh = MakeRow(1);
  EXPECT_EQ(Look(one), Look(fresh));
  EXPECT_EQ(TextOf(two, "BtnUpgrade/TxtHeroDiamondPrice"), "0/10");
  EXPECT_EQ(SpriteOf(two, "BtnUpgrade"), "ui_btn_disabled");
  scene.Destroy(fresh);
  saveWith(4, 1);
  game::SaveLayout::ReadAll(prefs);
  Frame();
  EXPECT_EQ(Look(one), Look(MakeRow(1)));
  EXPECT_EQ(Look(two), Look(MakeRow(2)));
}

TEST_F(HeroRowTest, AHeroUnlockedByAnOfferGetsTheUnlockedLayout) {
  engine::GameObject& row = MakeRow(4);
  EXPECT_FALSE(Shown(row, "Star0"));
  Unlocked(4, 1);  // what the new-hero window does
  Frame();
  EXPECT_TRUE(Shown(row, "Star0"));
  EXPECT_EQ(Icons(Row(row)).size(), 1u);
  EXPECT_EQ(TextOf(row, "TxtHeroName"), "Tiny <#add8e6ff>Lv.</color> <#ffff00ff>1</color>");

  // Unlocked after the row woke (locked) but before its first run: as a row made unlocked.
  engine::GameObject& late = scene.Instantiate(SpendingTemplates::HeroRow(5));
  Unlocked(5, 1);
  Frame();
  engine::GameObject& made = MakeRow(5);
  EXPECT_TRUE(Shown(late, "Star0"));
  for (const char* part : {"Star0", "Star4", "BtnUpgrade/HeroGoldIcon", "BtnUpgrade/HeroSoulIcon"})
    EXPECT_EQ(Shown(late, part), Shown(made, part)) << part;
  EXPECT_EQ(Look(late), Look(made));
}

TEST_F(HeroRowTest, TheSkillButtonOpensTheWindowForItsHero) {
  engine::GameObject& window = SpendingTemplates::BuildHeroSkillWindow(scene, nullptr, nullptr);
  Unlocked(7, 30);
  engine::GameObject& row = MakeRow(7);
  Row(row).UI_HeroSkillPanel.Reset(&window);
  Tap(*Child(row, "BtnSkill"));
  ASSERT_TRUE(window.activeSelf());
  EXPECT_EQ(window.GetComponent<game::WindowsHeroSkill>()->heroID, 7);
  EXPECT_EQ(TextOf(*Child(window, "Popup"), "UI_Txt_Level"), "Lv. 30");
}

}  // namespace
