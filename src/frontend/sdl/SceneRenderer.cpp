#include "frontend/sdl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Rect Whole(const PixelRect& r) {
  return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)), static_cast<int>(std::lround(r.w)),
          static_cast<int>(std::lround(r.h))};
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), sprites_(renderer), text_(renderer, std::move(fontFile)) {}

void SceneRenderer::Draw(engine::Scene& scene, const Viewport& viewport) {
  ScenePainter::Paint(scene, viewport, *this);
  text_.EndFrame();
}

void SceneRenderer::Fill(const PixelRect& area, float r, float g, float b) {
  const SDL_Rect rect = Whole(area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(r), Byte(g), Byte(b), 255);
  SDL_RenderFillRect(renderer_, &rect);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SceneRenderer::Clip(const std::optional<PixelRect>& area) {
  if (!area) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect = Whole(*area);
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SceneRenderer::Sprite(std::string_view name, const SpriteDraw& d) {
  const SpriteCache::Entry& e = sprites_.Get(name, d.shown.x, d.shown.y);
  if (!e.texture) return;
  SDL_SetTextureBlendMode(e.texture, e.opaque && d.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  const SDL_Rect src{static_cast<int>(std::lround(d.source.x * e.width)),
                     static_cast<int>(std::lround(d.source.y * e.height)),
                     std::max(1, static_cast<int>(std::lround(d.source.w * e.width))),
                     std::max(1, static_cast<int>(std::lround(d.source.h * e.height)))};
  const SDL_FRect dst{d.target.x, d.target.y, d.target.w, d.target.h};
  if (d.degrees == 0 && !d.flipX && !d.flipY) {
    SDL_SetTextureColorMod(e.texture, Byte(d.r), Byte(d.g), Byte(d.b));
    SDL_SetTextureAlphaMod(e.texture, Byte(d.a));
    SDL_RenderCopyF(renderer_, e.texture, &src, &dst);
    return;
  }
  // Turned or mirrored: two textured triangles about the origin, which every renderer (the
  // software one too) draws without making a rotated copy of the texture.
  const float rad = d.degrees * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
  auto corner = [&](float x, float y) {
    const float dx = x - d.origin.x, dy = y - d.origin.y;
    return SDL_FPoint{d.origin.x + dx * cs - dy * sn, d.origin.y + dx * sn + dy * cs};
  };
  float u0 = static_cast<float>(src.x) / e.width, u1 = static_cast<float>(src.x + src.w) / e.width;
  float v0 = static_cast<float>(src.y) / e.height, v1 = static_cast<float>(src.y + src.h) / e.height;
  if (d.flipX) std::swap(u0, u1);
  if (d.flipY) std::swap(v0, v1);
  SDL_SetTextureColorMod(e.texture, 255, 255, 255);  // the vertices carry the colour here
  SDL_SetTextureAlphaMod(e.texture, 255);
  const SDL_Color tint{Byte(d.r), Byte(d.g), Byte(d.b), Byte(d.a)};
  const SDL_Vertex v[4] = {{corner(dst.x, dst.y), tint, {u0, v0}},
                           {corner(dst.x + dst.w, dst.y), tint, {u1, v0}},
                           {corner(dst.x + dst.w, dst.y + dst.h), tint, {u1, v1}},
                           {corner(dst.x, dst.y + dst.h), tint, {u0, v1}}};
  const int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, e.texture, v, 4, idx, 6);
}

void SceneRenderer::Text(std::string_view text, bool bold, int size, float scale, glm::vec2 at, float r, float g,
                         float b, float a) {
  const TextCache::Piece& tex = text_.Get(bold, size, std::string(text));
  if (!tex.texture) return;
  const SDL_FRect dst{at.x, at.y, static_cast<float>(tex.width) * scale, static_cast<float>(tex.height) * scale};
  SDL_SetTextureColorMod(tex.texture, Byte(r), Byte(g), Byte(b));
  SDL_SetTextureAlphaMod(tex.texture, Byte(a));
  SDL_RenderCopyF(renderer_, tex.texture, nullptr, &dst);
}

int SceneRenderer::MeasureText(std::string_view text, bool bold, int size) {
  return text_.Measure(bold, size, std::string(text));
}

int SceneRenderer::LineHeight(bool bold, int size) { return text_.LineHeight(bold, size); }

}  // namespace frontend
