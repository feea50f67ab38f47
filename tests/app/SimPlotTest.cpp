/*
 * Checks that a plot of a very long run stays bounded in size and still shows its title, axes and
 * purchases. The first test feeds SimPlot directly, the second covers the escaping a title such as
 * "run <&>" needs, and the last runs the real command, once with a path it can write and once with
 * one it cannot.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "RunBinary.h"
#include "app/SimPlot.h"
#include "app/SvgWriter.h"

namespace {

TEST(SimPlot, ALongRunKeepsABoundedNumberOfSamplesAndMarksPurchases) {
  const double seconds = 1e7;
  app::SimPlot plot(seconds);
  app::SpendCounts bought;
  // Steps of 37 s end at 9,999,990, so Sample is called 270,271 times.
  for (double t = 0; t <= seconds; t += 37) {
    // One step falls in the first 37 s of each 100,000, which makes 100 purchases.
    if (static_cast<long long>(t) % 100000 < 37) ++bought.heroLevels;
    plot.Sample(t, 1 + static_cast<int>(t / 1e5), t * 1e20, t, bought);
  }
  EXPECT_LE(plot.samples(), static_cast<std::size_t>(app::SimPlot::kMaxSamples) + 1);
  EXPECT_GE(plot.samples(), 900u);
  const std::string svg = plot.Svg("run <&>");
  EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
  EXPECT_NE(svg.find("run &lt;&amp;&gt;"), std::string::npos);
  EXPECT_NE(svg.find("gold held (log)"), std::string::npos);
  // 1e7 s / 86,400 = 115.74 days.
  EXPECT_NE(svg.find("115.7 d"), std::string::npos) << "days along the time axis";
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(SvgWriter, TextIsEscapedAndControlCharactersDropped) {
  EXPECT_EQ(app::SvgWriter::Escape("a<b>&\"c\"\x01\n"), "a&lt;b&gt;&amp;&quot;c&quot;");
}

TEST(SimPlot, TheCommandDrawsTheRunAndRefusesAPathItCannotWrite) {
  const std::string path = ::testing::TempDir() + "tenfold-plot-test.svg";
  const auto r = testing_app::RunTenfold("sim --seconds 60 --json --plot " + path);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::ifstream in(path);
  std::stringstream svg;
  svg << in.rdbuf();
  for (const char* part : {"<svg", "stage", "hero DPS (log)", "purchases", "<polyline", "</svg>"})
    EXPECT_NE(svg.str().find(part), std::string::npos) << part;

  // /dev/null is no directory, so nothing can be created below it.
  const auto bad = testing_app::RunTenfold("sim --seconds 60 --plot /dev/null/plot.svg");
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(testing_app::CountLines(bad.err), 1) << bad.err;
}

}  // namespace
