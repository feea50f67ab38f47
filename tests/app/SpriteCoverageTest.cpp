// Every sprite name the game can show has a drawing of its own, not the placeholder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameSession.h"
#include "app/SimBot.h"
#include "frontend/art/ArtBook.h"
#include "game/battle/BossLook.h"
#include "game/battle/Coin.h"
#include "game/battle/GameController.h"
#include "game/content/AdsLayout.h"
#include "game/content/BattleTemplates.h"
#include "game/content/HeroTemplates.h"
#include "game/content/HudLayout.h"
#include "game/content/ShopTemplates.h"
#include "game/core/GameVariables.h"
#include "game/core/HeroProperties.h"
#include "game/features/BtnOptions.h"
#include "game/features/WindowsAds.h"
#include "game/screens/UIController.h"
#include "game/screens/UIHero.h"
#include "game/screens/WindowsHeroSkill.h"
#include "platform/anim/FrameAnimation.h"
#include "platform/input/Button.h"
#include "platform/render/Label.h"
#include "platform/render/RichText.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

namespace {

using game::HeroProperties;

// Every name a renderer, an animation or an inline icon of the scene asks for, shown or not.
// Empty names are slots a window fills when it opens.
void CollectScene(engine::Scene& scene, std::set<std::string>& names) {
  for (engine::GameObject* o : scene.AllObjects())
    for (const auto& c : o->components()) {
      // Sprites are read from the components and not from what is on screen, so hidden objects
      // count as well.
      if (auto* s = dynamic_cast<const engine::SpriteRenderer*>(c.get()); s && !s->sprite.empty()) names.insert(s->sprite);
      if (auto* a = dynamic_cast<const engine::FrameAnimation*>(c.get()))
        names.insert(a->frames.begin(), a->frames.end());
      // Only a label with rich text has inline icons. Its text is parsed into runs, and a run with
      // a negative sprite index is plain text without an icon.
      if (auto* l = dynamic_cast<const engine::Label*>(c.get()); l && l->richText)
        for (const engine::RichRun& run : engine::RichText::Parse(l->text))
          if (run.sprite >= 0) names.insert(l->InlineSprite(run.sprite));
    }
}

// Clicks a button by its object name and runs 30 frames, so that what the click opens is built
// before the caller walks the scene. The assertions end only this helper; the test goes on and
// reports the name that was not found.
void Press(app::GameSession& session, const char* name) {
  engine::GameObject* o = session.scene().Find(name);
  ASSERT_NE(o, nullptr) << name;
  auto* b = o->GetComponent<engine::Button>();
  ASSERT_NE(b, nullptr) << name;
  b->Click();
  for (int i = 0; i < 30; ++i) session.Step();
}

TEST(SpriteCoverage, EverySpriteTheGameAsksForHasADrawing) {
  // The tables are static and keep what an earlier test left, so they are reset before the session
  // reads them.
  HeroProperties::ResetToDefaults();
  game::GameVariables::ResetToDefaults();
  app::GameSession session(app::SessionConfig{});
  app::SimBot bot(session.scene(), 6);
  // Two seconds or so of real play put the objects of a running battle into the scene before the
  // first walk.
  for (int i = 0; i < 120; ++i) {
    bot.BeforeFrame(app::GameSession::kFrame);
    session.Step();
  }
  std::set<std::string> names;
  // Names gather in one set over all the walks, so a sprite seen on several screens is checked
  // once.
  CollectScene(session.scene(), names);
  // The panel and each of its tabs once, so the looks they switch to are in the scene too.
  Press(session, "BtnSlider");
  for (int t = 0; t < 5; ++t) {
    Press(session, ("Tab" + std::to_string(t)).c_str());
    // Walked again after each tab, because the next press may change the sprites this one put up.
    CollectScene(session.scene(), names);
  }

  // Objects the battle makes only as it goes: heroes, their shots, effects, windows, banners.
  engine::Scene& scene = session.scene();
  // Templates are gathered first and instantiated together further down, so that a single walk
  // covers them whether or not play would have reached them.
  std::vector<engine::Template> made = game::BattleTemplates::Enemies();
  // The character is built in both forms, since the clone may ask for other sprites.
  for (bool clone : {false, true}) made.push_back(game::BattleTemplates::Character(clone));
  for (int h = 0; h < HeroProperties::kHeroCount; ++h) {
    made.push_back(game::HeroTemplates::Hero(h));
    // A melee hero has no shot, and only some heroes have an ultimate of their own, so both are
    // asked for only where they exist.
    if (!game::HeroTemplates::IsMelee(h)) made.push_back(game::HeroTemplates::Shot(h));
    if (game::HeroTemplates::HasUltimateTemplate(h)) made.push_back(game::HeroTemplates::UltimateShot(h));
  }
  for (auto t : {game::BattleTemplates::AirBlade(), game::HeroTemplates::HitEffect(), game::HeroTemplates::ArrivalEffect(),
                 game::HeroTemplates::ShardEffect(), game::HeroTemplates::NewHeroWindow(),
                 game::HeroTemplates::UnlockButton(), game::HudLayout::BossBanner(), game::HudLayout::UnlockBanner(),
                 game::ShopTemplates::PrizeWindow(), game::ShopTemplates::CardsWindow(), game::ShopTemplates::Card(),
                 game::AdsLayout::RewardGoldWindow(), game::AdsLayout::AngelFigure(), game::AdsLayout::GiftBoxFigure()})
    made.push_back(t);
  // The place does not matter, as the walk reads names and not positions. No frame is run
  // afterwards, so nothing made here moves, ends or is destroyed before it is collected.
  for (const engine::Template& t : made) scene.Instantiate(t, {0, 0, 0});
  CollectScene(scene, names);
  // BossLook holds its names in fields of its own, outside the components the walk reads. This has
  // to come after the instantiation, or the enemies just made would be missed.
  for (engine::GameObject* o : scene.AllObjects())
    if (auto* boss = o->GetComponent<game::BossLook>()) names.insert({std::string(boss->bossSprite), std::string(boss->specialSprite)});

  // The name tables and the looks the screens switch between.
  for (int h = 0; h < HeroProperties::kHeroCount; ++h) {
    const auto i = static_cast<size_t>(h);
    // Three names for a hero: its own, its soul's and its card's, the last being the hero's name
    // after "card_".
    names.insert({HeroProperties::HeroName[i], HeroProperties::SoulName[i], "card_" + HeroProperties::HeroName[i]});
    // Eight numbered names for each hero, the string for the hero followed by 0001 up to 0008.
    for (int k = 1; k <= 8; ++k) names.insert(game::UIHero::ReturnString(h) + "000" + std::to_string(k));
  }
  names.insert(HeroProperties::IconFrame.begin(), HeroProperties::IconFrame.end());
  names.insert(game::WindowsHeroSkill::IconFrame.begin(), game::WindowsHeroSkill::IconFrame.end());
  names.insert(game::WindowsHeroSkill::HeadIcon().begin(), game::WindowsHeroSkill::HeadIcon().end());
  for (auto s : game::Coin::kSprites) names.emplace(s);
  for (const char* bg : game::GameController::bg_name) names.insert(bg);
  // IconNames holds pairs, the look when off and the look when on. The scene shows one of the two
  // at a time, so both are taken from the table.
  if (auto* hud = scene.FindObjectOfType<game::UIController>())
    for (const auto& [off, on] : hud->IconNames) names.insert({off, on});
  // Both ends are included, so the soul bonus is the last type asked for.
  for (int type = game::WindowsAds::kFirstDrawn; type <= game::WindowsAds::kSoulBonus; ++type)
    names.insert(game::WindowsAds::IconOf(type, 0));
  // A 3 in the table asks for "sticker_3".
  for (int n : game::GameVariables::Sticker) names.insert("sticker_" + std::to_string(n));
  // Names that are written out here because no table above lists them; a new one used in code has
  // to be added by hand to be sure of a check.
  names.insert({game::BtnOptions::kSoundOn, game::BtnOptions::kSoundOff, "ui_btn_blue_normal", "ui_btn_blue_activity",
                "ui_btn_green_normal", "ui_btn_green_activity", "ui_btn_disabled", "ui_btn_buy_normal",
                "ui_btn_buy_activity", "ui_btn_upgrade_star_normal", "ui_btn_upgrade_star_activity",
                "ui_btn_upgrade_star_disable", "ui_icon_star_1", "ui_icon_star_2", "ui_icon_star_3", "ui_icon_star_4",
                "ui_icon_jinghua", "ui_loading", "ui_skill_load", "ui_skill_lock", "fx_tap", "fx_smoke", "fx_level_up",
                "fx_star", "fx_aura_blue", "fx_aura_red", "fx_aura_yellow", "banner_boss", "banner_new_scene",
                "banner_new_scene_left", "banner_new_scene_right", "banner_special_win", "banner_special_lose",
                "banner_special_intro", "ui_get_item_diamond", "ui_get_item_jinghua", "ui_icon_frame_purple",
                "ui_tavern_btn_free_3"});
  for (int k = 1; k <= 6; ++k) names.insert({"ui_skill_" + std::to_string(k), "ui_icon_skill_" + std::to_string(k)});

  // Guards the checks below: with a walk that found next to nothing they would pass without having
  // tested anything.
  ASSERT_GT(names.size(), 200u) << "the walk found the game's content";
  std::vector<std::string> missing;
  // Gathers the names without a drawing instead of stopping at the first, so that one run reports
  // the whole list.
  for (const std::string& n : names)
    if (!frontend::ArtBook::HasDrawing(n)) missing.push_back(n);
  EXPECT_TRUE(missing.empty()) << "no drawing for: " << ::testing::PrintToString(missing);
  // A panel painted to size is the drawing its name has, only at another size.
  int panels = 0;
  for (const std::string& n : names) {
    if (!frontend::ArtBook::IsPanel(n)) continue;
    ++panels;
    // The panel is painted by both routes. With 0 for width and height the second has to give the
    // same pixels as the first, which also means the same number of them.
    const auto usual = frontend::ArtBook::Paint(n), sized = frontend::ArtBook::PaintPanel(n, 0, 0);
    ASSERT_TRUE(usual && sized) << n;
    EXPECT_EQ(usual->pixels(), sized->pixels()) << n << " is drawn by another family";
  }
  // The loop skips names that are no panels, so without this count it could pass on an empty
  // selection.
  EXPECT_GE(panels, 5);
}

// Which pixels a picture covers: all of it (ink = false) or only its white ink.
std::vector<bool> Shape(std::string_view name, bool ink) {
  // A name without a drawing gives an empty mask, which the caller turns into a failure.
  const auto art = frontend::ArtBook::Paint(name);
  std::vector<bool> mask;
  if (!art) return mask;
  for (int y = 0; y < art->height(); ++y)
    for (int x = 0; x < art->width(); ++x) {
      const frontend::Rgba p = art->At(x, y);
      // A pixel counts when it is more than half opaque; for ink, its three colours must also be
      // above 0.85. An opaque red of (0.9, 0.2, 0.2) is thus part of the outline but not of the
      // ink.
      mask.push_back(p.a > 0.5f && (!ink || (p.r > 0.85f && p.g > 0.85f && p.b > 0.85f)));
    }
  return mask;
}

// Controls of a set are told apart by their pictures, not only by their colour.
TEST(SpriteCoverage, ControlsOfASetHaveDifferentPictures) {
  struct Set {
    std::vector<std::string> names;
    bool ink;  // compare the white pictures on them, or the outlines of the whole sprites
  };
  const std::vector<Set> sets = {
      {{"ui_skill_1", "ui_skill_2", "ui_skill_3", "ui_skill_4", "ui_skill_5", "ui_skill_6"}, true},
      {{"ui_icon_skill_1", "ui_icon_skill_2", "ui_icon_skill_3", "ui_icon_skill_4", "ui_icon_skill_5", "ui_icon_skill_6",
        "ui_icon_skill_lock"},
       true},
      {{"ui_btn_yx_a", "ui_btn_yb_a", "ui_btn_jg_a", "ui_btn_scp_a", "ui_btn_shop_a"}, false},
      {{"ui_btn_sound_a", "ui_btn_sound_c"}, true},
      {{"ui_btn_ok", "ui_btn_close", "ui_btn_fight", "ui_btn_leave"}, true},
      {{"ui_btn_achievement", "ui_btn_calendar", "ui_btn_box", "ui_btn_robot", "ui_btn_vip", "ui_btn_video",
        "ui_btn_buy_gold", "ui_btn_setting", "ui_btn_rate", "ui_btn_social", "ui_btn_info", "ui_btn_plus"},
       true},
  };
  for (const Set& set : sets) {
    // Starts empty for each set, so pictures are compared only within their own set; the same
    // picture in two sets is allowed.
    std::set<std::vector<bool>> seen;
    for (const std::string& n : set.names) {
      const std::vector<bool> shape = Shape(n, set.ink);
      ASSERT_FALSE(shape.empty()) << n;
      // insert reports false when an equal mask is already there, so the message names the later
      // of the two.
      EXPECT_TRUE(seen.insert(shape).second) << n << " has the picture of another of its set";
    }
  }
}

}  // namespace
