/*
 * Draws one frame of a scene. Paint fills the bars and the floor, gathers the visible renderers
 * into one sorted list, then goes through that list once for each camera, handing labels to
 * PaintLabel and sprites to PaintSprite. Both place things through a View, which turns world
 * positions into output pixels. The target's clip is shared state: it is set to the design area
 * while renderers are drawn, narrowed for a clipped one and put back afterwards.
 */
#include "frontend/art/ScenePainter.h"

#include "platform/input/Camera.h"
#include "platform/input/Cameras.h"
#include "platform/render/ClippedSprite.h"
#include "platform/render/Label.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace frontend {

namespace {

constexpr float kDefaultOrthoSize = 6.4f;  // 1280 design pixels at 100 per unit

// Borrows the renderer from the scene, so it is good only within one Paint call.
struct Item {
  const engine::Renderer* renderer;
  float z;       // world depth: the camera looks along +z, so a smaller z is nearer
  size_t order;  // creation order of its object, then of the component
};

}  // namespace

// Steps of 2 below 40 pixels and of 4 from there on: 45 becomes 44. The result stays within 6 to
// 240, and a size that is not finite gives 6, as it cannot be rounded to an integer.
int ScenePainter::RoundTextSize(float px) {
  if (!std::isfinite(px)) return 6;
  const int step = px < 40 ? 2 : 4;
  return std::clamp(static_cast<int>(std::lround(px / step)) * step, 6, 240);
}

bool ScenePainter::IsBold(std::string_view fontName) {
  // The game's second face (the frozen timer, headings) is the bold one; "" and "normal" are regular.
  return !fontName.empty() && fontName.find("normal") == std::string_view::npos;
}

glm::vec2 ScenePainter::View::ToOutput(glm::vec3 world) const {
  // World y goes up and output y down, hence the minus. The eye lands on the middle of the design
  // area: at 100 pixels per unit and scale 1, a point 2 right and 1 up is drawn at 560, 540 within
  // it.
  const glm::vec2 d{(world.x - eye.x) * pixelsPerUnit, -(world.y - eye.y) * pixelsPerUnit};
  return viewport->offset + Viewport::kDesign * 0.5f * viewport->scale + d;
}

void ScenePainter::Paint(engine::Scene& scene, const Viewport& viewport, DrawTarget& target) {
  // Black bars around the design area, a dark floor inside it; each pixel is filled once.
  const PixelRect area{viewport.offset.x, viewport.offset.y, Viewport::kDesign.x * viewport.scale,
                       Viewport::kDesign.y * viewport.scale};
  const float outW = viewport.output.x, outH = viewport.output.y;
  // A clip still set on the target would cut the bars off.
  target.Clip(std::nullopt);
  const PixelRect bars[4] = {{0, 0, outW, area.y},
                             {0, area.y + area.h, outW, outH - area.y - area.h},
                             {0, area.y, area.x, area.h},
                             {area.x + area.w, area.y, outW - area.x - area.w, area.h}};
  for (const PixelRect& b : bars)
    if (b.w > 0 && b.h > 0) target.Fill(b, 0, 0, 0);
  target.Fill(area, 24 / 255.0f, 24 / 255.0f, 32 / 255.0f);
  // Keeps sprites that reach past the design area from painting over the bars.
  target.Clip(area);

  std::vector<Item> items;
  size_t n = 0;
  for (engine::GameObject* obj : scene.AllObjects()) {
    if (obj->pendingDestroy() || !obj->activeInHierarchy()) continue;
    for (auto& c : obj->components())
      if (auto* r = dynamic_cast<const engine::Renderer*>(c.get()); r && r->Drawn() && r->color.a > 0)
        items.push_back({r, obj->transform().position().z, n++});
  }
  // Back to front: by sorting order, then the farther z first, then creation order.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // The comparison leaves ties equal; the stable sort then keeps them in the order they were
    // gathered.
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.z > b.z;
  });

  auto paint = [&](const engine::Renderer& r, const View& view) {
    if (auto* label = dynamic_cast<const engine::Label*>(&r)) PaintLabel(*label, view, target);
    else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&r)) PaintSprite(*sprite, view, target);
  };
  auto paintThrough = [&](glm::vec3 eye, float orthoSize, unsigned mask) {
    if (!(orthoSize > 0) || !std::isfinite(orthoSize)) return;
    // orthoSize is half the view's height in world units: 1280 / (2 * 6.4) gives 100 design pixels
    // per unit. The test above keeps zero and NaN out of this division.
    const View view{eye, Viewport::kDesign.y / (2 * orthoSize) * viewport.scale, &viewport};
    for (const Item& it : items) {
      const int layer = it.renderer->gameObject().layer;
      if (layer < 0 || layer >= 32 || !(mask & engine::Layers::Mask(layer))) continue;
      const auto& clip = it.renderer->clip;
      if (!clip) {
        paint(*it.renderer, view);
        continue;
      }
      // The clip's yMax is its upper edge, which has the smaller output y, so a is the top left
      // corner and b the bottom right.
      const glm::vec2 a = view.ToOutput({clip->x, clip->yMax(), 0}), b = view.ToOutput({clip->xMax(), clip->y, 0});
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      // The list's window, in whole pixels, inside the design area.
      const float x0 = std::max(std::round(a.x), area.x), y0 = std::max(std::round(a.y), area.y);
      const float x1 = std::min(std::round(b.x), area.x + area.w), y1 = std::min(std::round(b.y), area.y + area.h);
      if (x1 <= x0 || y1 <= y0) continue;
      target.Clip(PixelRect{x0, y0, x1 - x0, y1 - y0});
      paint(*it.renderer, view);
      // Back to the design area, or the next renderer would be cut to this window.
      target.Clip(area);
    }
  };
  std::vector<engine::Camera*> cameras = engine::Cameras::All(scene);
  if (cameras.empty()) paintThrough({0, 0, 0}, kDefaultOrthoSize, engine::Layers::Everything);
  for (engine::Camera* cam : cameras) paintThrough(cam->transform().position(), cam->orthographicSize, cam->cullingMask);
  target.Clip(std::nullopt);
}

void ScenePainter::PaintSprite(const engine::SpriteRenderer& s, const View& view, DrawTarget& target) {
  if (s.sprite.empty()) return;  // a renderer with no sprite set shows nothing, like an empty slot
  const engine::Transform& t = s.transform();
  const glm::vec3 scale = t.lossyScale();
  const float w = s.size.x * std::fabs(scale.x) * view.pixelsPerUnit;
  const float h = s.size.y * std::fabs(scale.y) * view.pixelsPerUnit;
  // Drops sprites thinner than half a pixel, and NaN sizes, which fail both comparisons.
  if (!(w >= 0.5f) || !(h >= 0.5f) || !std::isfinite(w) || !std::isfinite(h)) return;

  SpriteDraw d;
  d.origin = view.ToOutput(t.position());
  // With a pivot of 0.5, 0 a 100 x 50 sprite gets 50, 50, so it stands on its position.
  const glm::vec2 pivot{s.pivot.x * w, (1 - s.pivot.y) * h};  // from the box's top left, y down
  d.target = {d.origin.x - pivot.x, d.origin.y - pivot.y, w, h};
  if (auto* clipped = dynamic_cast<const engine::ClippedSprite*>(&s)) {
    const auto part = clipped->DrawnPart();
    if (!part) return;
    // The part is measured from the bottom and the draw from the top. A part covering the lower
    // half (y 0 to 0.5) reads from 0.5 down and is drawn half a height lower. The origin stays
    // put, so the piece still turns about the object's position.
    d.source = {part->source.x, 1 - part->source.yMax(), part->source.width, part->source.height};
    d.target = {d.target.x + part->target.x * w, d.target.y + (1 - part->target.yMax()) * h, part->target.width * w,
                part->target.height * h};
  }
  d.degrees = -t.worldRotationZ();
  // Whole turns count as no turn: 359.995 leaves a remainder of -0.005 and becomes 0.
  if (std::fabs(std::remainder(d.degrees, 360.0f)) < 0.01f) d.degrees = 0;
  // A mirrored sprite under a negative scale is mirrored twice, which cancels out.
  d.flipX = s.flipX != (scale.x < 0);
  d.flipY = scale.y < 0;
  d.r = s.color.r, d.g = s.color.g, d.b = s.color.b, d.a = s.color.a;
  d.shown = s.size * view.pixelsPerUnit;
  target.Sprite(s.sprite, d);
}

}  // namespace frontend
