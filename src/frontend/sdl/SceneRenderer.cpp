#include "frontend/sdl/SceneRenderer.h"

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

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Tint(SDL_Texture* t, const engine::Color& c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

struct Item {
  const engine::Renderer* renderer;
  float z;       // world depth: the camera looks along +z, so a smaller z is nearer
  size_t order;  // creation order of its object, then of the component
};

}  // namespace

glm::vec2 SceneRenderer::View::ToOutput(glm::vec3 world) const {
  const glm::vec2 d{(world.x - eye.x) * pixelsPerUnit, -(world.y - eye.y) * pixelsPerUnit};
  return viewport->offset + Viewport::kDesign * 0.5f * viewport->scale + d;
}

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), sprites_(renderer), text_(renderer, std::move(fontFile)) {}

void SceneRenderer::Draw(engine::Scene& scene, const Viewport& viewport) {
  // Black bars around the design area, a dark floor inside it; each pixel is filled once.
  const SDL_Rect area{static_cast<int>(std::lround(viewport.offset.x)), static_cast<int>(std::lround(viewport.offset.y)),
                      static_cast<int>(std::lround(Viewport::kDesign.x * viewport.scale)),
                      static_cast<int>(std::lround(Viewport::kDesign.y * viewport.scale))};
  const int outW = static_cast<int>(viewport.output.x), outH = static_cast<int>(viewport.output.y);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  const SDL_Rect bars[4] = {{0, 0, outW, area.y},
                            {0, area.y + area.h, outW, outH - area.y - area.h},
                            {0, area.y, area.x, area.h},
                            {area.x + area.w, area.y, outW - area.x - area.w, area.h}};
  for (const SDL_Rect& b : bars)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(renderer_, &b);
  SDL_SetRenderDrawColor(renderer_, 24, 24, 32, 255);
  SDL_RenderFillRect(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderSetClipRect(renderer_, &area);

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
    if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
    return a.z > b.z;
  });

  std::vector<engine::Camera*> cameras = engine::Cameras::All(scene);
  auto drawThrough = [&](glm::vec3 eye, float orthoSize, unsigned mask) {
    if (!(orthoSize > 0) || !std::isfinite(orthoSize)) return;
    const View view{eye, Viewport::kDesign.y / (2 * orthoSize) * viewport.scale, &viewport};
    for (const Item& it : items) {
      const int layer = it.renderer->gameObject().layer;
      if (layer < 0 || layer >= 32 || !(mask & engine::Layers::Mask(layer))) continue;
      const auto& clip = it.renderer->clip;
      if (!clip) {
        DrawRenderer(*it.renderer, view);
        continue;
      }
      const glm::vec2 a = view.ToOutput({clip->x, clip->yMax(), 0}), b = view.ToOutput({clip->xMax(), clip->y, 0});
      if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
      const SDL_Rect window{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                            static_cast<int>(std::lround(b.x - a.x)), static_cast<int>(std::lround(b.y - a.y))};
      SDL_Rect inside;
      if (!SDL_IntersectRect(&window, &area, &inside)) continue;
      SDL_RenderSetClipRect(renderer_, &inside);
      DrawRenderer(*it.renderer, view);
      SDL_RenderSetClipRect(renderer_, &area);
    }
  };
  if (cameras.empty()) drawThrough({0, 0, 0}, kDefaultOrthoSize, engine::Layers::Everything);
  for (engine::Camera* cam : cameras) drawThrough(cam->transform().position(), cam->orthographicSize, cam->cullingMask);

  SDL_RenderSetClipRect(renderer_, nullptr);
  text_.EndFrame();
}

void SceneRenderer::DrawRenderer(const engine::Renderer& r, const View& view) {
  if (auto* label = dynamic_cast<const engine::Label*>(&r)) DrawLabel(*label, view);
  else if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&r)) DrawSprite(*sprite, view);
}

void SceneRenderer::DrawSprite(const engine::SpriteRenderer& s, const View& view) {
  if (s.sprite.empty()) return;  // a renderer with no sprite set shows nothing, like an empty slot
  const engine::Transform& t = s.transform();
  const glm::vec3 scale = t.lossyScale();
  const float w = s.size.x * std::fabs(scale.x) * view.pixelsPerUnit;
  const float h = s.size.y * std::fabs(scale.y) * view.pixelsPerUnit;
  if (!(w >= 0.5f) || !(h >= 0.5f) || !std::isfinite(w) || !std::isfinite(h)) return;
  const SpriteCache::Entry& e = sprites_.Get(s.sprite);
  if (!e.texture) return;
  SDL_SetTextureBlendMode(e.texture, e.opaque && s.color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  const glm::vec2 origin = view.ToOutput(t.position());
  const glm::vec2 pivot{s.pivot.x * w, (1 - s.pivot.y) * h};  // from the box's top left, y down
  SDL_FRect dst{origin.x - pivot.x, origin.y - pivot.y, w, h};
  SDL_Rect src{0, 0, e.width, e.height};
  if (auto* clipped = dynamic_cast<const engine::ClippedSprite*>(&s)) {
    const auto part = clipped->DrawnPart();
    if (!part) return;
    src = {static_cast<int>(std::lround(part->source.x * e.width)),
           static_cast<int>(std::lround((1 - part->source.yMax()) * e.height)),
           std::max(1, static_cast<int>(std::lround(part->source.width * e.width))),
           std::max(1, static_cast<int>(std::lround(part->source.height * e.height)))};
    dst = {dst.x + part->target.x * w, dst.y + (1 - part->target.yMax()) * h, part->target.width * w,
           part->target.height * h};
  }
  const float angle = -t.worldRotationZ();
  const bool flipX = s.flipX != (scale.x < 0), flipY = scale.y < 0;
  if (std::fabs(std::remainder(angle, 360.0f)) < 0.01f && !flipX && !flipY) {
    Tint(e.texture, s.color);
    SDL_RenderCopyF(renderer_, e.texture, &src, &dst);
    return;
  }
  // Turned or mirrored: two textured triangles about the origin, which every renderer (the
  // software one too) draws without making a rotated copy of the texture.
  const float rad = angle * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
  auto corner = [&](float x, float y) {
    const float dx = x - origin.x, dy = y - origin.y;
    return SDL_FPoint{origin.x + dx * cs - dy * sn, origin.y + dx * sn + dy * cs};
  };
  float u0 = static_cast<float>(src.x) / e.width, u1 = static_cast<float>(src.x + src.w) / e.width;
  float v0 = static_cast<float>(src.y) / e.height, v1 = static_cast<float>(src.y + src.h) / e.height;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  SDL_SetTextureColorMod(e.texture, 255, 255, 255);  // the vertices carry the colour here
  SDL_SetTextureAlphaMod(e.texture, 255);
  const SDL_Color tint{Byte(s.color.r), Byte(s.color.g), Byte(s.color.b), Byte(s.color.a)};
  const SDL_Vertex v[4] = {{corner(dst.x, dst.y), tint, {u0, v0}},
                           {corner(dst.x + dst.w, dst.y), tint, {u1, v0}},
                           {corner(dst.x + dst.w, dst.y + dst.h), tint, {u1, v1}},
                           {corner(dst.x, dst.y + dst.h), tint, {u0, v1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, e.texture, v, 4, idx, 6);
}

}  // namespace frontend
