#pragma once
#include "frontend/art/Canvas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace frontend {

// The game's art, painted in code: a sprite name gives a picture by its family (prefix) and the
// words in it, so names the content adds later still get a fitting drawing. Nothing for a name
// no family claims; the caller shows a placeholder.
struct ArtBook {
  static std::optional<Canvas> Paint(std::string_view name);
  // Whether a family claims the name (it paints it to find out: call it from tools and tests).
  static bool HasDrawing(std::string_view name) { return Paint(name).has_value(); }
  // The visible stand-in for a name with no drawing: a magenta and black checker.
  static Canvas Placeholder();

  // The families, one per source file.
  static std::optional<Canvas> PaintFigure(std::string_view name);     // enemies, heroes, the knight
  static std::optional<Canvas> PaintInterface(std::string_view name);  // buttons, icons, frames, bars
  static std::optional<Canvas> PaintScenery(std::string_view name);    // backgrounds, effects, banners
  static std::optional<Canvas> PaintControl(std::string_view name);    // HUD controls, skill and tab icons

  // Panels, windows and frames stretch to any shape: painted at the size they are shown
  // (width x height pixels; 0 x 0 their usual shape), their rims and corners stay smooth.
  static bool IsPanel(std::string_view name);
  static std::optional<Canvas> PaintPanel(std::string_view name, int width, int height);
  static std::optional<Canvas> PaintReward(std::string_view name);     // gifts, calendar, robots, offline
  static std::optional<Canvas> PaintShop(std::string_view name);       // shop windows, packs, boxes, VIP
  static std::optional<Canvas> PaintBonus(std::string_view name);      // the ad banner, the angel's gift box
  static std::optional<Canvas> PaintTutorial(std::string_view name);   // the guide's hand and speech box
};

// Helpers shared by the painters.
namespace art {
bool Has(std::string_view name, std::string_view word);
uint32_t Hash(std::string_view s);
Rgba Hue(float h, float s = 0.65f, float v = 0.9f);  // h in 0..1
Rgba HueOf(std::string_view s, float sat = 0.65f, float v = 0.9f);
// A glossy rounded button filling the canvas; lit is its pressed or highlighted look.
void ButtonFace(Canvas& c, Rgba base, bool lit);
}  // namespace art

}  // namespace frontend
