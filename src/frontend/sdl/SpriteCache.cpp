/*
 * Turns painted canvases into SDL textures and remembers them in two maps: entries_ by name, and
 * sized_ for panels by name and rounded size. The sized Get goes through the plain Get first to
 * learn whether the name is a panel, then finds or paints the fitting size. Upload also hands the
 * pixels to copies_, so Free has to release both. The renderer must outlive the cache.
 */
#include "frontend/sdl/SpriteCache.h"

#include "frontend/art/ArtBook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace frontend {

SpriteCache::Entry SpriteCache::Upload(const Canvas& c) {
  Entry e;
  e.width = c.width();
  e.height = c.height();
  e.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, c.width(), c.height());
  if (!e.texture) return e;
  SDL_UpdateTexture(e.texture, nullptr, c.pixels().data(), c.width() * 4);
  // Opaque art (the backgrounds) is copied, not blended: far cheaper for the software renderer.
  size_t seen = 0, partly = 0;
  for (uint32_t px : c.pixels()) {
    // RGBA8888 is a packed format, so alpha is the low byte of the number.
    const uint32_t a = px & 0xff;
    seen += a > 0;
    partly += a > 0 && a < 0xff;
  }
  e.opaque = seen == c.pixels().size() && partly == 0;
  // Soft means over 40% of the visible pixels are partly see-through: with 100 visible, 41 qualify
  // (205 > 200) and 40 do not.
  e.soft = partly * 5 > seen * 2;
  SDL_SetTextureBlendMode(e.texture, e.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeNearest);
  e.art = copies_.Keep(c.pixels().data(), c.width(), c.height(), c.width() * 4, e.opaque);
  return e;
}

void SpriteCache::Free(Entry& e) {
  if (e.texture) SDL_DestroyTexture(e.texture);
  copies_.Forget(e.art);
  e = Entry{};
}

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), copies_(renderer) {
  log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

SpriteCache::~SpriteCache() {
  for (auto* map : {&entries_, &sized_})
    for (auto& [name, e] : *map) Free(e);
}

const SpriteCache::Entry& SpriteCache::Get(std::string_view name, float width, float height) {
  static constexpr int kStep = 4, kMax = 2048;
  constexpr size_t kMaxSized = 64;
  const Entry& usual = Get(name);  // cached: whether it is a panel is known after the first call
  if (!usual.panel || !std::isfinite(width) || !std::isfinite(height)) return usual;
  // Steps of 4 let near sizes share a painting: 101 becomes 100, 103 becomes 104.
  auto round = [](float v) { return std::clamp(static_cast<int>(std::lround(v / kStep)) * kStep, kStep, kMax); };
  const int w = round(width), h = round(height);
  std::string key = std::string(name) + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = sized_.find(key); it != sized_.end()) return it->second;
  std::optional<Canvas> art = ArtBook::PaintPanel(name, w, h);
  if (!art) return usual;
  // Clearing destroys textures handed out before, so a reference to a sized entry must not be held
  // across another sized Get.
  if (sized_.size() >= kMaxSized) {
    for (auto& [k, e] : sized_) Free(e);
    sized_.clear();
  }
  return sized_.emplace(std::move(key), Upload(*art)).first->second;
}

const SpriteCache::Entry& SpriteCache::Get(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  std::optional<Canvas> art = ArtBook::Paint(name);
  const bool placeholder = !art;
  if (placeholder) {
    // The placeholder is stored under the name as well, so a missing drawing is recorded and
    // logged once, not at each draw.
    missing_.emplace_back(name);
    if (log) log("tenfold: no drawing for the sprite \"" + std::string(name) + "\"; showing a placeholder");
    art = ArtBook::Placeholder();
  }
  Entry e = Upload(*art);
  e.placeholder = placeholder;
  e.panel = !placeholder && ArtBook::IsPanel(name);
  return entries_.emplace(std::string(name), e).first->second;
}

void SpriteCache::Preload(const std::vector<std::string>& names) {
  for (const std::string& n : names) Get(n);
}

}  // namespace frontend
