/*
 * Checks how a colour is read from hex digits, how marked-up text is split into runs, and which
 * part of a sprite is left after clipping. The text tests compare whole runs, made of a text, an
 * optional colour and an icon index that is -1 for plain text, while malformed markup is mostly
 * compared through its plain text. The clipping test takes one sprite through a table of windows.
 */
#include "platform/render/ClippedSprite.h"
#include "platform/render/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

const Color kYellow{1, 1, 0, 1};
// C8 is 200, so this is what the six digits C80000 must give, with the alpha of 1 that is filled
// in.
const Color kRed{200 / 255.0f, 0, 0, 1};

TEST(ColorTest, ParsesHexAndRefusesTheRest) {
  EXPECT_EQ(Color::FromHex("ffff00ff"), kYellow);
  EXPECT_EQ(Color::FromHex("C80000"), kRed);
  // 0x80 is 128, and the compare is exact.
  EXPECT_EQ(Color::FromHex("00000080")->a, 128 / 255.0f);
  // Lengths 0, 3, 7 and 10 are refused, and so are a wrong digit and a leading space in eight
  // characters.
  for (const char* bad : {"", "fff", "ffff00f", "gg0000ff", "ffff00ff00", " fff00ff"})
    EXPECT_FALSE(Color::FromHex(bad)) << bad;
}

TEST(RichTextTest, ColourRunsNestAndRestoreTheOuterColour) {
  const auto runs = RichText::Parse("Lv <#ffff00ff>5 <#c80000ff>100</color> left</color> done");
  const std::vector<RichRun> want = {
      {"Lv ", std::nullopt, -1}, {"5 ", kYellow, -1}, {"100", kRed, -1}, {" left", kYellow, -1}, {" done", std::nullopt, -1}};
  EXPECT_EQ(runs, want);
}

TEST(RichTextTest, InlineIconsTakeTheColourAroundThem) {
  // An icon is a run of its own with empty text: 14 stands before the closing tag and so is
  // yellow.
  const auto runs = RichText::Parse("Buy 1<sprite=21> with <#ffff00ff>10<sprite=14></color>?");
  const std::vector<RichRun> want = {{"Buy 1", std::nullopt, -1}, {"", std::nullopt, 21}, {" with ", std::nullopt, -1},
                                     {"10", kYellow, -1},         {"", kYellow, 14},       {"?", std::nullopt, -1}};
  EXPECT_EQ(runs, want);
}

TEST(RichTextTest, MalformedTagsAreShownAsText) {
  struct Case {
    const char* in;
    const char* plain;
  };
  const Case cases[] = {
      {"a</color>b", "a</color>b"},               // close without open
      {"<#ffff00>x", "<#ffff00>x"},               // six digits is not a tag here
      {"<#ffzz00ff>x", "<#ffzz00ff>x"},           // not hex
      {"<#ffff00ffx", "<#ffff00ffx"},             // unterminated
      {"<sprite=>", "<sprite=>"},                 // no index
      {"<sprite=-1>", "<sprite=-1>"},             // negative
      {"<sprite=99999999999>", "<sprite=99999999999>"},  // overflow
      {"<sprite=3", "<sprite=3"},                 // unterminated at the end
      {"<b>bold</b>", "<b>bold</b>"},             // unknown tags
      {"<", "<"},
      {"<#ffff00ff>open to the end", "open to the end"},  // an unclosed colour runs to the end
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::Plain(c.in), c.plain) << c.in;
  // The table shows that the text survives an unclosed tag; this shows that it is coloured too.
  EXPECT_EQ(RichText::Parse("<#ffff00ff>open").back().color, kYellow);
  EXPECT_TRUE(RichText::Parse("").empty());
}

TEST(ClippedSpriteTest, DrawnPartFollowsTheWindow) {
  ClippedSprite bar;
  struct Case {
    Rect clip;
    std::optional<Rect> source, target;
  };
  // The part kept is the overlap with 0 to 1: x 0.25 and width 2 reach to 2.25, cut at 1, which
  // leaves 0.75.
  const Case cases[] = {
      {{0, 0, 1, 1}, Rect{0, 0, 1, 1}, Rect{0, 0, 1, 1}},
      {{-0.3f, 0, 1, 1}, Rect{0, 0, 0.7f, 1}, Rect{0, 0, 0.7f, 1}},  // the left part, where it stands
      {{-1, 0, 1, 1}, std::nullopt, std::nullopt},
      {{-2, 0, 1, 1}, std::nullopt, std::nullopt},
      {{0, 0, 0.5f, 1}, Rect{0, 0, 0.5f, 1}, Rect{0, 0, 0.5f, 1}},  // cut, not stretched over the box
      {{0.25f, 0, 2, 1}, Rect{0.25f, 0, 0.75f, 1}, Rect{0.25f, 0, 0.75f, 1}},
      {{0, 0, 0, 1}, std::nullopt, std::nullopt},
      {{std::numeric_limits<float>::quiet_NaN(), 0, 1, 1}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    bar.clipRect = c.clip;
    const auto part = bar.DrawnPart();
    // Must stop on a mismatch, because the lines below read c.source whenever there is a part.
    ASSERT_EQ(part.has_value(), c.source.has_value()) << c.clip.x << " " << c.clip.width;
    if (!part) continue;
    EXPECT_NEAR(part->source.x, c.source->x, 1e-6f);
    EXPECT_NEAR(part->source.width, c.source->width, 1e-6f);
    EXPECT_NEAR(part->target.x, c.target->x, 1e-6f);
    EXPECT_NEAR(part->target.width, c.target->width, 1e-6f);
  }
}

}  // namespace
