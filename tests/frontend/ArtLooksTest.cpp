// The painted looks a player tells things apart by.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/art/ArtBook.h"

namespace {

using frontend::ArtBook;
using frontend::Canvas;

const char* const kHeroes[] = {"zhousi",  "chuanzhang", "gangbeizhu", "quannengqishi", "xiaoxiao", "xiubujiang",
                               "wuyi",    "dayuren",    "bingnv",     "renma",         "fuwang",   "zhishengji",
                               "shuangtoulong", "heiniao", "xiaolu",   "huoqiang",      "fengxing", "jumo",
                               "chenmo",  "huonv",      "guangfa",    "emowushi",      "siwangxianzhi", "dianhun",
                               "baihu",   "chaoxi",     "fenghuang",  "yalong",        "yingmo",   "jiansheng"};
// Runs in step with kHeroes: entry i picks the "melee_" or "ranged_" part of hero i's picture
// name. A new hero needs an entry at the same index in both, and the loops below count to 30.
const bool kMelee[30] = {false, true,  true,  true,  true,  false, false, false, false, false,
                         true,  false, false, false, false, false, false, true,  false, false,
                         false, false, false, false, false, true,  false, false, false, true};

// A name with no picture fails the test but yields a 1 by 1 canvas, so the caller never
// dereferences an empty optional.
Canvas Paint(const std::string& name) {
  auto c = ArtBook::Paint(name);
  EXPECT_TRUE(c.has_value()) << name;
  return c ? *c : Canvas(1, 1);
}

// Mean colour difference of two pictures of one size, where either is drawn (0..1).
float Difference(const Canvas& a, const Canvas& b) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const auto p = a.At(x, y), q = b.At(x, y);
      // Pixels empty in both pictures are left out of the mean, or wide clear margins would make
      // any two figures look alike.
      if (p.a < 0.5f && q.a < 0.5f) continue;
      // Colours are weighted by their alpha, so colour stored under a clear pixel counts for
      // nothing. Opaque white against a clear pixel gives (1 + 1 + 1) / 3 = 1, and opaque red
      // against it gives 1/3.
      sum += (std::fabs(p.r * p.a - q.r * q.a) + std::fabs(p.g * p.a - q.g * q.a) + std::fabs(p.b * p.a - q.b * q.a)) / 3;
      ++n;
    }
  // Two empty pictures count as equal, which also avoids dividing by zero.
  return n ? static_cast<float>(sum / n) : 0.0f;
}

// Index 1 is melee, so it gives "hero_melee_head_icon_chuanzhang".
std::string Figure(int i) { return std::string("hero_") + (kMelee[i] ? "melee_" : "ranged_") + "head_icon_" + kHeroes[i]; }

TEST(ArtLooks, EveryHeroFigureLooksUnlikeEveryOther) {
  std::vector<Canvas> figures;
  for (int i = 0; i < 30; ++i) figures.push_back(Paint(Figure(i)));
  float closest = 1;
  for (int i = 0; i < 30; ++i)
    for (int j = i + 1; j < 30; ++j) {
      const float d = Difference(figures[i], figures[j]);
      closest = std::min(closest, d);
      // Each pair is compared once, 435 in all, and a failure names both heroes.
      EXPECT_GT(d, 0.06f) << kHeroes[i] << " and " << kHeroes[j] << " look alike";
    }
  EXPECT_GT(closest, 0.0f);
}

TEST(ArtLooks, AHerosCardShowsItsFigure) {
  // A card is nearer its own hero's figure than the next hero's card is.
  for (int i = 0; i < 30; i += 4) {
    const Canvas own = Paint(std::string("card_") + (kMelee[i] ? "melee_" : "ranged_") + "head_icon_" + kHeroes[i]);
    // The neighbour's card takes its own melee flag, as the name exists only with the right one.
    // Comparing two distances needs no fixed limit for how near a card must be.
    const Canvas other = Paint(std::string("card_") + (kMelee[(i + 1) % 30] ? "melee_" : "ranged_") + "head_icon_" +
                               kHeroes[(i + 1) % 30]);
    const Canvas figure = Paint(Figure(i));
    EXPECT_LT(Difference(own, figure), Difference(other, figure)) << kHeroes[i];
  }
}

TEST(ArtLooks, BossesLookUnlikeTheirKindAndSpecialBossesUnlikeBoth) {
  for (const char* kind : {"chest", "goblin", "ogre", "wraith"}) {
    const Canvas plain = Paint(std::string("enemy_") + kind), boss = Paint(std::string("boss_") + kind),
                 special = Paint(std::string("boss_special_") + kind);
    EXPECT_GT(Difference(plain, boss), 0.05f) << kind;
    EXPECT_GT(Difference(boss, special), 0.05f) << kind;
    // A crown at the top of every boss: gold pixels where the plain kind has none.
    auto gold = [](const Canvas& c) {
      int n = 0;
      // Only the top 66 rows are searched, so gold lower on the body does not pass for a crown.
      for (int y = 0; y < 66; ++y)
        for (int x = 0; x < c.width(); ++x) {
          const auto p = c.At(x, y);
          // High red and green with low blue: white fails on its blue, and soft edges fail on
          // their alpha.
          if (p.a > 0.9f && p.r > 0.8f && p.g > 0.6f && p.b < 0.4f) ++n;
        }
      return n;
    };
    // Measured against the plain kind's own gold: if that has 40 such pixels, its boss needs at
    // least 141.
    EXPECT_GT(gold(boss), gold(plain) + 100) << kind;
  }
}

TEST(ArtLooks, BarsAreLongRoundedBandsThatFillTheirMiddleRow) {
  // A clipped bar shows its left part; a bar drawn as a gem showed a pointed wedge instead.
  for (const char* bar : {"ui_hp_bar", "ui_time_bar", "ui_soul_bar"}) {
    const Canvas c = Paint(bar);
    EXPECT_GT(c.width(), 4 * c.height()) << bar;
    int filled = 0;
    // Each comparison adds 0 or 1, which counts the nearly opaque pixels of the middle row.
    for (int x = 0; x < c.width(); ++x) filled += c.At(x, c.height() / 2).a > 0.9f;
    // The missing tenth leaves room for the rounded ends: a bar 200 wide needs at least 181
    // filled.
    EXPECT_GT(filled, c.width() * 9 / 10) << bar;
  }
}

TEST(ArtLooks, TheNightSkysStarsStayAboveTheHills) {
  const Canvas night = Paint("scene_lanseshenye");
  // Begins a third of the way down: in a picture 300 high, rows 0 to 99 may hold stars and row 100
  // may not.
  for (int y = night.height() / 3; y < night.height(); ++y)
    for (int x = 0; x < night.width(); ++x) {
      const auto p = night.At(x, y);
      // An ASSERT, so a bad picture reports its first white pixel and stops, not thousands of
      // them.
      ASSERT_FALSE(p.r > 0.95f && p.g > 0.95f && p.b > 0.95f) << "a white star at " << x << ", " << y;
    }
}

}  // namespace
