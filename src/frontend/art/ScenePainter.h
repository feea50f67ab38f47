#pragma once
#include "frontend/art/Viewport.h"

#include <glm/glm.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Label;
class Renderer;
class Scene;
class SpriteRenderer;
struct Color;
}  // namespace engine

namespace frontend {

// A rectangle of output pixels, y down.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

// One sprite to draw: `source` is the part of the picture in its unit square (0, 0 its top
// left), `target` where it goes in output pixels, turned `degrees` clockwise about `origin` and
// mirrored on request; the colour tints and fades it.
struct SpriteDraw {
  PixelRect source{0, 0, 1, 1};
  PixelRect target;
  glm::vec2 origin{0.0f};
  float degrees = 0;
  bool flipX = false, flipY = false;
  float r = 1, g = 1, b = 1, a = 1;
  // Output pixels of the whole sprite before its object's scale: what a panel is painted at, so
  // its rim stays smooth at any window size without a repaint on every frame of a zoom.
  glm::vec2 shown{0.0f};
};

// What a front end draws with. The painter decides what goes where; the target only puts pixels.
class DrawTarget {
 public:
  virtual ~DrawTarget() = default;
  virtual void Fill(const PixelRect& area, float r, float g, float b) = 0;  // opaque
  // Limits what is drawn next to `area`; nothing lifts the limit.
  virtual void Clip(const std::optional<PixelRect>& area) = 0;
  virtual void Sprite(std::string_view name, const SpriteDraw& draw) = 0;
  // A piece of text at `size` pixels, drawn `scale` times as large with its top left at `at`.
  virtual void Text(std::string_view text, bool bold, int size, float scale, glm::vec2 at, float r, float g, float b,
                    float a) = 0;
  // Width and line height at `size` pixels, unscaled.
  virtual int MeasureText(std::string_view text, bool bold, int size) = 0;
  virtual int LineHeight(bool bold, int size) = 0;
};

// Draws whatever the scene holds: every active camera from the lowest depth up, each drawing the
// renderers on the layers of its culling mask, by sortingOrder, then the nearer z in front
// (cameras look along +z), then creation order. A scene without a camera is drawn through a
// default one (100 design pixels per world unit). Labels break into lines at "\n" and, inside
// a box, at spaces; their inline icons are sprites one line high.
class ScenePainter {
 public:
  static void Paint(engine::Scene& scene, const Viewport& viewport, DrawTarget& target);

  // Label sizes are rounded to steps so a scaling label reuses a few sizes.
  static int RoundTextSize(float px);
  // Which face a label's font name picks.
  static bool IsBold(std::string_view fontName);

 private:
  struct View {
    glm::vec3 eye;
    float pixelsPerUnit;  // output pixels per world unit
    const Viewport* viewport;
    glm::vec2 ToOutput(glm::vec3 world) const;
  };
  static void PaintSprite(const engine::SpriteRenderer& s, const View& view, DrawTarget& target);
  static void PaintLabel(const engine::Label& l, const View& view, DrawTarget& target);
};

}  // namespace frontend
