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
  sprites_.EndFrame();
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
  const SDL_Color tint{Byte(d.r), Byte(d.g), Byte(d.b), 255};
  const Uint8 alpha = Byte(d.a);
  const SDL_Rect src{static_cast<int>(std::lround(d.source.x * e.width)),
                     static_cast<int>(std::lround(d.source.y * e.height)),
                     std::max(1, static_cast<int>(std::lround(d.source.w * e.width))),
                     std::max(1, static_cast<int>(std::lround(d.source.h * e.height)))};
  const SDL_FRect dst{d.target.x, d.target.y, d.target.w, d.target.h};
  const bool turned = d.degrees != 0 || d.flipX || d.flipY;
  const SDL_FPoint center{d.origin.x - dst.x, d.origin.y - dst.y};
  const auto flip =
      static_cast<SDL_RendererFlip>((d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0));
  const SDL_BlendMode blend = e.opaque && d.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  // Where a copy at the drawn size looks as SDL's own scaled drawing does: an opaque copy is drawn
  // only unturned and unfaded; SDL blends what it turns the faster way anyway and faded pictures
  // the exact way either way, so only unturned, unfaded glows keep the scaled blend.
  const bool whole = src.x == 0 && src.y == 0 && src.w == e.width && src.h == e.height;
  const bool copy = whole && (e.opaque ? !turned && d.a >= 1 : turned || d.a < 1 || !e.soft);
  if (copy) {
    // SDL draws whole pixels of the rectangle's truncated size at its truncated corner.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    const ExactCopies::Copy* c =
        turned ? sprites_.ExactTurned(e, w, h, tint, d.degrees, center, flip) : sprites_.Exact(e, w, h, tint);
    if (c) {
      DrawCopy(*c, dst, alpha, blend);
      return;
    }
  }
  SDL_SetTextureBlendMode(e.texture, blend);
  SDL_SetTextureColorMod(e.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(e.texture, alpha);
  if (!turned) {
    SDL_RenderCopyF(renderer_, e.texture, &src, &dst);
    return;
  }
  // Turned or mirrored: SDL turns the copy about the origin (clockwise on screen, as y runs down).
  SDL_RenderCopyExF(renderer_, e.texture, &src, &dst, d.degrees, &center, flip);
}

void SceneRenderer::Text(std::string_view text, bool bold, int size, float scale, glm::vec2 at, float r, float g,
                         float b, float a) {
  const TextCache::Piece& piece = text_.Get(bold, size, std::string(text));
  if (!piece.texture) return;
  SDL_Texture* texture = piece.texture;
  SDL_Color tint{Byte(r), Byte(g), Byte(b), 255};
  SDL_FRect dst{at.x, at.y, static_cast<float>(piece.width) * scale, static_cast<float>(piece.height) * scale};
  if (const auto* c = text_.Exact(piece, static_cast<int>(dst.w), static_cast<int>(dst.h), tint)) {
    DrawCopy(*c, dst, Byte(a), SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, Byte(a));
  SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void SceneRenderer::DrawCopy(const ExactCopies::Copy& c, const SDL_FRect& dst, Uint8 alpha, SDL_BlendMode blend) {
  // Whole pixels from the corner SDL would truncate the rectangle's to.
  const int x = static_cast<int>(dst.x) + c.at.x, y = static_cast<int>(dst.y) + c.at.y;
  const SDL_FRect at{static_cast<float>(x), static_cast<float>(y), static_cast<float>(c.width),
                     static_cast<float>(c.height)};
  SDL_SetTextureBlendMode(c.texture, blend);
  SDL_SetTextureAlphaMod(c.texture, alpha);
  SDL_RenderCopyF(renderer_, c.texture, nullptr, &at);
}

int SceneRenderer::MeasureText(std::string_view text, bool bold, int size) {
  return text_.Measure(bold, size, std::string(text));
}

int SceneRenderer::LineHeight(bool bold, int size) { return text_.LineHeight(bold, size); }

}  // namespace frontend
