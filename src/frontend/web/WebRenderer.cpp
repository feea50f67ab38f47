/*
 * Carries out the shared painter's draw calls through the page's canvas functions. Draw hands this
 * object to the painter, which calls back for fills, clips, sprites and text. Pictures, text
 * widths and line heights are cached here, so repeated requests skip the painting, upload or
 * measuring.
 */
#include "frontend/web/WebRenderer.h"

#include "frontend/art/ArtBook.h"
#include "frontend/web/WebBridge.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace frontend::web {

void WebRenderer::Draw(engine::Scene& scene, const Viewport& viewport) {
  ScenePainter::Paint(scene, viewport, *this);
  // Dropping the cache costs only new measuring.
  if (widths_.size() > 20000) widths_.clear();  // labels that count up make new texts every frame
}

const WebRenderer::Picture& WebRenderer::PictureOf(std::string_view name) {
  const std::string key(name);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  std::optional<Canvas> art = ArtBook::Paint(name);
  if (!art) {
    std::fprintf(stderr, "tenfold: no drawing for sprite \"%s\"\n", key.c_str());
    // The placeholder is cached under the missing name, so the message is printed once per name.
    art = ArtBook::Placeholder();
  }
  // The count serves as the next id, starting at 0; it stays unique because pictures are never
  // erased.
  Picture p{static_cast<int>(pictures_.size()), art->width(), art->height()};
  // The art book packs 0xRRGGBBAA; the page takes the bytes in that order.
  std::vector<uint8_t> bytes;
  bytes.reserve(art->pixels().size() * 4);
  // Shifting fixes the order on any machine: 0x11223344 becomes 11, 22, 33, 44.
  for (uint32_t px : art->pixels())
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<uint8_t>(px >> shift));
  UploadTexture(p.id, bytes.data(), art->width(), art->height());
  // The returned reference survives later insertions, as a rehash does not move the map's
  // elements.
  return pictures_.emplace(key, p).first->second;
}

void WebRenderer::Fill(const PixelRect& area, float r, float g, float b) { FillRect(area.x, area.y, area.w, area.h, r, g, b); }

void WebRenderer::Clip(const std::optional<PixelRect>& area) {
  if (area) SetClip(area->x, area->y, area->w, area->h);
  else ClearClip();
}

void WebRenderer::Sprite(std::string_view name, const SpriteDraw& d) {
  const Picture& p = PictureOf(name);
  const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
  // The source is given in fractions: x = 0.5 of a 128 pixel wide picture starts at pixel 64.
  DrawTexture(p.id, d.source.x * w, d.source.y * h, d.source.w * w, d.source.h * h, d.target.x, d.target.y, d.target.w,
              d.target.h, d.origin.x, d.origin.y, d.degrees, d.flipX, d.flipY, d.r, d.g, d.b, d.a);
}

void WebRenderer::Text(std::string_view text, bool bold, int size, float scale, glm::vec2 at, float r, float g,
                       float b, float a) {
  DrawText(text, bold, static_cast<float>(size) * scale, at.x, at.y, r, g, b, a);
}

int WebRenderer::MeasureText(std::string_view text, bool bold, int size) {
  // The lowest bit holds the face, so size 20 makes 40 plain and 41 bold. The colon keeps the
  // number apart from text that starts with a digit.
  std::string key = std::to_string(size * 2 + (bold ? 1 : 0)) + ':';
  key += text;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  // Rounded to the nearest pixel: 12.6 gives 13.
  const int w = static_cast<int>(web::MeasureText(text, bold, static_cast<float>(size)) + 0.5f);
  widths_.emplace(std::move(key), w);
  return w;
}

int WebRenderer::LineHeight(bool bold, int size) {
  const int key = size * 2 + (bold ? 1 : 0);
  if (auto it = lineHeights_.find(key); it != lineHeights_.end()) return it->second;
  // Cut down, not rounded: 23.9 gives 23.
  const int h = static_cast<int>(web::LineHeight(bold, static_cast<float>(size)));
  lineHeights_.emplace(key, h);
  return h;
}

}  // namespace frontend::web
