/*
 * Draws small scenes and checks the pixels that come out: placement, draw order, camera masks,
 * transforms, clipping, labels and placeholder art. The tests on WarmRendererFixture look at the
 * scaled copies the renderer keeps, comparing whole frames with those of a second renderer that
 * has copies switched off, or counting how many copies stay alive. Both renderers paint into the
 * same window, so a frame has to be read before the other one draws.
 */
#include "OffscreenFixture.h"

#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"

#include <functional>
#include <set>

using namespace engine;

namespace {

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

TEST_F(OffscreenFixture, SpritesLandWhereTheCameraPutsThemInSortingOrder) {
  AddCamera("MainCamera", ~Layers::Mask(Layers::UI));
  AddSprite("white", {1, 2}, {1, 1}, kRed);              // pixels 410..510 x 150..250 from the top... centre (460, 440)
  AddSprite("white", {1.5f, 2}, {1, 1}, kBlue, -1);      // behind the red one where they overlap
  AddSprite("white", {-2, 0}, {1, 1}, kRed);
  AddSprite("white", {-2, 0}, {0.5f, 0.5f}, kGreen);     // same order, made later: in front
  Draw();
  EXPECT_TRUE(Near(Pixel(460, 440), 255, 0, 0));
  // Red covers x 410 to 510 and blue 460 to 560, so 505 lies in both and 540 in blue alone.
  EXPECT_TRUE(Near(Pixel(505, 440), 255, 0, 0)) << "the higher order wins the overlap";
  EXPECT_TRUE(Near(Pixel(540, 440), 0, 0, 255));
  EXPECT_FALSE(Near(Pixel(460, 300), 255, 0, 0)) << "nothing a unit and a half above";
  EXPECT_TRUE(Near(Pixel(160, 640), 0, 255, 0));
  // Red covers x 110 to 210 and the smaller green 135 to 185, so 125 is on the red rim that green
  // leaves free.
  EXPECT_TRUE(Near(Pixel(125, 640), 255, 0, 0));
}

TEST_F(OffscreenFixture, WithinASortingOrderTheNearerZIsDrawnInFront) {
  AddCamera("MainCamera", Layers::Everything);
  // The camera stands at z -10 and looks towards larger z, so -0.5 is nearer to it than 0.5.
  AddSprite("white", {0, 0}, {1, 1}, kRed).transform().SetLocalZ(-0.5f);  // made first, but nearer
  AddSprite("white", {0, 0}, {2, 2}, kBlue).transform().SetLocalZ(0.5f);
  AddSprite("white", {3, 0}, {1, 1}, kGreen, 1).transform().SetLocalZ(3);  // a higher order still wins
  AddSprite("white", {3, 0}, {2, 2}, kBlue).transform().SetLocalZ(-3);
  Draw();
  EXPECT_TRUE(Near(Pixel(360, 640), 255, 0, 0));
  // The red square ends at x 410 and the blue one at 460, so 440 shows that blue was drawn at all
  // and not just lost.
  EXPECT_TRUE(Near(Pixel(360 + 80, 640), 0, 0, 255));
  EXPECT_TRUE(Near(Pixel(660, 640), 0, 255, 0));
}

TEST_F(OffscreenFixture, APanelIsPaintedAtTheSizeItIsShownSoItsCornersAreSmooth) {
  // 7.2 x 9 units is 720 x 900 pixels; its usual drawing is a quarter of that. Scaled up, each
  // of its pixels would be a 4 x 4 block: a corner would hold few colours, in square steps.
  AddSprite("ui_panel_bg", {0, 0}, {7.2f, 9.0f}, {1, 1, 1, 1});
  Draw();
  std::set<uint32_t> colours;
  // A panel 900 pixels high around y 640 starts at y 190, and one 720 wide starts at x 0, so this
  // block is its top left corner.
  for (int y = 190; y < 250; ++y)
    for (int x = 0; x < 60; ++x) {
      const auto p = Pixel(x, y);
      // The three channels are packed into one number so that the set counts distinct colours.
      colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 150u) << "the corner is a scaled-up small picture";
  EXPECT_EQ(renderer->sprites().Get("ui_panel_bg", 720, 900).width, 720);
}

TEST_F(OffscreenFixture, InterfaceLayerIsDrawnOnlyThroughTheInterfaceCamera) {
  AddCamera("MainCamera", ~Layers::Mask(Layers::UI), {0, 0}, 0);
  // The eye is at x 10, so world x 10 falls on pixel 360, the same place where the main camera
  // shows world x 0. The greater depth puts this view on top.
  AddCamera("UICamera", Layers::Mask(Layers::UI), {10, 0}, 1);
  AddSprite("white", {10, 0}, {1, 1}, kGreen, 0, Layers::UI);  // centre of the interface view
  AddSprite("white", {0, 0}, {2, 2}, kRed, 100);               // battlefield, high order, still below the interface
  Draw();
  EXPECT_TRUE(Near(Pixel(360, 640), 0, 255, 0));
  // Green ends at x 410 and red at 460: the battlefield still shows beside the interface sprite.
  EXPECT_TRUE(Near(Pixel(360 + 80, 640), 255, 0, 0));
  EXPECT_FALSE(Near(Pixel(360 + 80, 640 + 150), 0, 255, 0));
}

TEST_F(OffscreenFixture, ScaleRotationAndFadeChangeWhatIsDrawn) {
  // No camera is added in this test; the pixels checked below expect the same mapping as a camera
  // at the origin.
  auto& wide = AddSprite("white", {0, 3}, {1, 1}, kRed);
  wide.transform().SetLocalScale({3, 1, 1});
  auto& turned = AddSprite("white", {0, -3}, {3, 0.4f}, kRed);
  // Turned, the 300 x 40 pixel bar covers x 340 to 380 and y 790 to 1090. The point 130 above its
  // centre is then inside, and the point 130 to the right, inside before the turn, is outside.
  turned.transform().SetLocalRotationZ(90);
  auto& faded = AddSprite("white", {2, 0}, {1, 1}, kRed);
  faded.color.a = 0;
  auto& half = AddSprite("white", {-2, 0}, {1, 1}, {1, 1, 1, 0.5f});
  (void)half;
  Draw();
  EXPECT_TRUE(Near(Pixel(360 + 140, 340), 255, 0, 0)) << "scaled three wide";
  EXPECT_TRUE(Near(Pixel(360, 940 - 130), 255, 0, 0)) << "turned upright";
  EXPECT_FALSE(Near(Pixel(360 + 130, 940), 255, 0, 0));
  EXPECT_FALSE(Near(Pixel(560, 640), 255, 0, 0)) << "faded out";
  const auto p = Pixel(160, 640);
  // White at half alpha gives about 128 and the dark background adds a little, so both limits
  // matter: an opaque white would pass 200, an undrawn sprite would stay under 100.
  EXPECT_GT(p.r, 100);
  EXPECT_LT(p.r, 200) << "half transparent white over the dark background";
}

TEST_F(OffscreenFixture, ClippedBarKeepsItsLeftPartAndEmptiesFromTheRight) {
  auto& bar = AddSprite<ClippedSprite>("white", {0, 0}, {4, 0.4f}, kGreen);  // 400 pixels wide, from x 160
  struct Case {
    float x;
    int drawn;
  };
  for (const Case c : {Case{0, 400}, Case{-0.25f, 300}, Case{-0.7f, 120}, Case{-1, 0}}) {
    // The offset is a share of the bar's width: -0.25 leaves 0.75 x 400 = 300 pixels, -0.7 leaves
    // 120 and -1 leaves nothing.
    bar.clipRect = {c.x, 0, 1, 1};
    Draw();
    EXPECT_NEAR(CountInRow(640, {0, 255, 0}), c.drawn, 2) << "clip x " << c.x;
    if (c.drawn > 0) {
      EXPECT_FALSE(Near(Pixel(160 - 3, 640), 0, 255, 0)) << c.x;
      EXPECT_TRUE(Near(Pixel(160 + 3, 640), 0, 255, 0)) << c.x << ": the left end stays";
      // The samples sit three pixels to either side of the expected end, clear of edge rounding:
      // for 300 drawn pixels the end is at 460 and the samples at 457 and 463.
      EXPECT_TRUE(Near(Pixel(160 + c.drawn - 3, 640), 0, 255, 0)) << c.x;
      EXPECT_FALSE(Near(Pixel(160 + c.drawn + 3, 640), 0, 255, 0)) << c.x << ": the right part is gone";
    }
  }
}

TEST_F(OffscreenFixture, LabelColourTagsColourTheirRunsAndIconsAreDrawn) {
  GameObject& o = scene.CreateObject("label");
  auto& label = o.AddComponent<Label>();
  label.text = "<#ff0000ff>MMMM</color><#00ff00ff>MMMM</color>";
  label.richText = true;
  label.fontSize = 80;
  label.align = Align::Center;
  Draw();
  // The two runs have the same letters and the label is centred, so they meet at x 360. A colour
  // found on the wrong side means that a tag leaked into the other run or that the tags took up
  // width.
  const int redLeft = CountInRow(640, {255, 0, 0}, 0, 360), redRight = CountInRow(640, {255, 0, 0}, 360, 720);
  const int greenLeft = CountInRow(640, {0, 255, 0}, 0, 360), greenRight = CountInRow(640, {0, 255, 0}, 360, 720);
  EXPECT_GT(redLeft, 20);
  EXPECT_GT(greenRight, 20);
  EXPECT_EQ(redRight, 0);
  EXPECT_EQ(greenLeft, 0);

  label.richText = false;  // the tags are then words in the label's own colour
  label.color = {1, 1, 1, 1};
  label.fontSize = 30;
  Draw();
  EXPECT_EQ(CountInRow(640, {255, 0, 0}), 0);
  EXPECT_GT(CountInRow(640, {255, 255, 255}), 20);

  label.richText = true;
  label.text = "<sprite=3>";
  label.fontSize = 80;
  Draw();
  // The tolerance is 8 instead of the usual 30, so that a dark icon pixel still counts as
  // different from the bare background.
  EXPECT_FALSE(Near(Pixel(360, 640), 24, 24, 32, 8)) << "the icon covers the label's place";
  // An icon that could not be found would have left a line here.
  EXPECT_TRUE(logged.empty());
}

TEST_F(OffscreenFixture, EveryArtFamilyHasADrawingAndAnUnknownNameIsLoggedOnce) {
  const char* known[] = {"enemy_goblin", "enemy_chest", "scene_rongyan", "scene_bingxue", "ui_btn_blue_normal",
                         "ui_btn_green_activity", "ui_btn_disabled", "ui_icon_frame_purple", "head_icon_baihu",
                         "fragment_icon_zhousi", "fx_tap", "fx_aura_red", "banner_boss", "ui_hp_bar", "ui_hp_frame",
                         "ui_icon_star_1", "ui_icon_gold", "ui_icon_diamond", "ui_icon_crystal", "player_knight",
                         "hero_baihu", "sticker_14", "ui_boss_entry", "ui_btn_sound_c"};
  for (const char* name : known) EXPECT_FALSE(renderer->sprites().Get(name).placeholder) << name;
  EXPECT_TRUE(logged.empty());

  AddSprite("no_such_art", {0, 0}, {2, 2}, {1, 1, 1, 1});
  // Two frames ask for the missing picture twice, which is what shows that the second request
  // stays silent.
  Draw();
  Draw();
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("no_such_art"), std::string::npos);
  // The placeholder covers 200 x 200 pixels around (360, 640), so this point is 10 pixels in from
  // its top left corner. Either colour of the checker will do.
  const auto p = Pixel(360 - 90, 640 - 90);  // a corner square of the checker
  EXPECT_TRUE(Near(p, 255, 0, 255) || Near(p, 0, 0, 0)) << "a visible placeholder";
}

// The software renderer draws a picture from a copy made at the size it is drawn at; that must
// look as SDL's own scaled drawing does (a blend rounding apart) and follow every change.
struct WarmRendererFixture : OffscreenFixture {
  std::vector<Uint32> Frame() {
    std::vector<Uint32> px(720 * 1280);
    SDL_RenderReadPixels(window->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), 720 * 4);
    return px;
  }
  // Largest channel difference between two frames.
  static int MaxDiff(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    int most = 0;
    // Alpha is left out, as only the shifts of the three colour channels are visited. The second
    // frame must be at least as long as the first.
    for (size_t i = 0; i < a.size(); ++i)
      for (int shift : {0, 8, 16}) most = std::max(most, std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff)));
    return most;
  }
  // What a renderer with no copies draws of the scene now.
  std::vector<Uint32> WithoutCopies() {
    // Made at the first call and kept for the test, with both kinds of copies switched off before
    // it draws anything.
    if (!plain) {
      plain = std::make_unique<frontend::SceneRenderer>(window->renderer(), TENFOLD_FONT);
      plain->sprites().copies().SetEnabled(false);
      plain->text().copies().SetEnabled(false);
    }
    // This paints over the window's output, so the caller must already hold the frame it wants to
    // compare.
    plain->Draw(scene, window->viewport());
    return Frame();
  }
  void TearDown() override {
    // This renderer also hangs on the window's SDL renderer, so it has to go before the base class
    // closes the window.
    plain.reset();
    OffscreenFixture::TearDown();
  }
  std::unique_ptr<frontend::SceneRenderer> plain;  // draws every picture from its source
};

TEST_F(WarmRendererFixture, CopiesLookLikeTheScaledDrawingThroughEveryChange) {
  AddCamera("MainCamera", Layers::Everything);
  auto& ground = AddSprite("scene_rongyan", {0, 0}, {7.2f, 12.8f}, {1, 1, 1, 1}, -10);  // opaque, four times its size
  auto& hero = AddSprite("hero_baihu", {-2, 2}, {1.2f, 1.5f}, {1, 1, 1, 1});
  auto& tinted = AddSprite("enemy_ogre", {1, 2}, {2.6f, 3}, {1, 0.5f, 0.5f, 1});
  auto& faded = AddSprite("ui_icon_gold", {-2, -1}, {0.4f, 0.4f}, {1, 1, 1, 0.5f});
  auto& turned = AddSprite("ui_icon_diamond", {0, -1}, {0.4f, 0.4f}, {1, 1, 1, 1});
  turned.transform().SetLocalRotationZ(37);
  auto& mirrored = AddSprite("hero_zhousi", {2, -1}, {1.2f, 1.5f}, {1, 1, 1, 1});
  mirrored.flipX = true;
  auto& glow = AddSprite("fx_tap", {0, -3}, {0.8f, 0.8f}, {1, 1, 1, 1});
  // With the first one this makes four layers at one spot, where a small error in blending a copy
  // can build up until it passes the limit.
  for (int i = 0; i < 3; ++i) AddSprite("fx_tap", {0, -3}, {0.8f, 0.8f}, {1, 1, 1, 1});  // glows pile up
  auto& panel = AddSprite("ui_panel_bg", {0, 4.5f}, {5, 2}, {1, 1, 1, 1});
  auto& bar = AddSprite<ClippedSprite>("ui_hp_bar", {0, -5}, {4.2f, 0.3f}, {1, 1, 1, 1});
  bar.clipRect = {-0.4f, 0, 1, 1};
  GameObject& o = scene.CreateObject("label");
  o.transform().SetLocalPosition({0, -4, 0});
  auto& label = o.AddComponent<Label>();
  label.richText = true;
  label.fontSize = 26;
  label.align = Align::Center;
  label.text = "Lv <#ffa500ff>12</color> 1234.5K";

  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up in this order, so an entry is tested on top of those before it; the first
  // one tests the untouched scene. The last entry puts the ground's alpha back to 1, or the turn
  // would be tested on a faded picture.
  const Change changes[] = {
      {"nothing", [] {}},
      {"a tint", [&] { tinted.color = {0.2f, 1, 0.4f, 1}; }},
      {"a size", [&] { hero.size = {1.5f, 1.9f}; }},
      {"a scale", [&] { hero.transform().SetLocalScale({0.7f, 0.7f, 1}); }},
      {"a fade", [&] { faded.color.a = 0.9f; }},
      {"an angle", [&] { turned.transform().SetLocalRotationZ(200); }},
      {"a mirror", [&] { mirrored.flipX = false; }},
      {"a picture", [&] { hero.sprite = "hero_xiaolu"; }},
      {"a glow's fade", [&] { glow.color.a = 0.4f; }},
      {"a panel's size", [&] { panel.size = {6, 2.5f}; }},
      {"a bar's fill", [&] { bar.clipRect = {-0.1f, 0, 1, 1}; }},
      {"a text", [&] { label.text = "Lv <#ffa500ff>13</color> 1234.6K"; }},
      {"a text colour", [&] { label.color = {0.5f, 1, 1, 1}; }},
      {"a text size", [&] { label.fontSize = 31; }},
      {"a faded opaque picture", [&] { ground.color.a = 0.8f; }},
      {"a turned opaque picture", [&] {
         ground.color.a = 1;
         ground.transform().SetLocalRotationZ(180);
       }},
  };
  for (const Change& c : changes) {
    c.apply();
    Draw();
    const auto warm = Frame();
    // Nothing changed since the last draw, so whichever way the copies are used the second time,
    // the pixels must be identical, without any tolerance.
    Draw();
    EXPECT_EQ(MaxDiff(warm, Frame()), 0) << "the next frame, alike, looks different after " << c.what;
    EXPECT_LE(MaxDiff(warm, WithoutCopies()), 3) << "after " << c.what;
  }
  // The comparisons above would also pass if no copy were ever made, so the counts prove that
  // copies were in play.
  EXPECT_GT(renderer->sprites().copies().size(), 5u) << "nothing was drawn from a copy";
  EXPECT_GT(renderer->text().copies().size(), 1u);
}

TEST_F(WarmRendererFixture, CopiesOfZoomAndSpinStepsAndUnusedCopiesGo) {
  AddCamera("MainCamera", Layers::Everything);
  auto& zoom = AddSprite("hero_baihu", {0, 0}, {1.2f, 1.5f}, {1, 1, 1, 1});
  // Returns the highest number of copies seen after any of the n draws, so a short pile-up is
  // caught even if it is gone by the end.
  auto frames = [&](int n, const std::function<void(int)>& step) {
    size_t most = 0;
    for (int i = 0; i < n; ++i) {
      step(i);
      Draw();
      most = std::max(most, renderer->sprites().copies().size());
    }
    return most;
  };
  // The scale runs from 1 to 2.98 in steps of 0.02, a new size in each frame. A limit of two
  // leaves room for the current copy and the one before it.
  EXPECT_LE(frames(100, [&](int i) { zoom.transform().SetLocalScale(glm::vec3(1 + 0.02f * static_cast<float>(i))); }), 2u)
      << "the copy of a size drawn once goes on the next frame";
  // The angles run from 3 to 300 degrees, so none repeats and none equals the unturned start.
  EXPECT_LE(frames(100, [&](int i) { zoom.transform().SetLocalRotationZ(3.0f * static_cast<float>(i + 1)); }), 2u)
      << "so does that of an angle";
  // Three frames without a change let the leftovers of the spin go, while the copy at 300 degrees
  // stays in use.
  frames(3, [](int) {});
  EXPECT_EQ(renderer->sprites().copies().size(), 1u) << "the turned copy is kept while drawn alike";
  zoom.gameObject().SetActive(false);
  // The hidden sprite asks for no picture during these draws, so its copy goes unused until it is
  // dropped.
  frames(250, [](int) {});
  EXPECT_EQ(renderer->sprites().copies().size(), 0u) << "a copy not drawn for seconds is dropped";
}

TEST_F(WarmRendererFixture, TextsDroppedFromTheCacheTakeTheirCopiesAlong) {
  // Far more texts than the cache keeps: freed pieces must not leave copies that a new piece,
  // made where an old one was, would then show.
  AddCamera("MainCamera", Layers::Everything);
  GameObject& o = scene.CreateObject("label");
  auto& label = o.AddComponent<Label>();
  label.fontSize = 40;
  for (int i = 0; i < 1200; ++i) {
    // 7919 and 100000 share no factor, so the 1200 texts all differ: i = 13 gives 102947 % 100000
    // = 2947. The largest product, about 9.5 million, fits an int.
    label.text = std::to_string(i * 7919 % 100000);
    // The second draw shows the text unchanged from one frame to the next, the case in which a
    // copy is kept.
    Draw();
    Draw();
  }
  const auto warm = Frame();
  // A copy left over from a freed piece would show other digits here, far more than 3 apart from
  // the plain drawing.
  EXPECT_LE(MaxDiff(warm, WithoutCopies()), 3);
}

}  // namespace
