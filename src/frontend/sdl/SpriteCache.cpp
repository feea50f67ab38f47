#include "frontend/sdl/SpriteCache.h"

#include "frontend/art/ArtBook.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace frontend {

namespace {
SDL_Texture* Upload(SDL_Renderer* r, const Canvas& c, bool& opaque) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, c.width(), c.height());
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, c.pixels().data(), c.width() * 4);
  // Opaque art (the backgrounds) is copied, not blended: far cheaper for the software renderer.
  opaque = true;
  for (uint32_t px : c.pixels()) opaque = opaque && (px & 0xff) == 0xff;
  SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}
}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {
  log = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

SpriteCache::~SpriteCache() {
  for (auto* map : {&entries_, &sized_})
    for (auto& [name, e] : *map)
      if (e.texture) SDL_DestroyTexture(e.texture);
}

const SpriteCache::Entry& SpriteCache::Get(std::string_view name, float width, float height) {
  static constexpr int kStep = 4, kMax = 2048;
  constexpr size_t kMaxSized = 64;
  const Entry& usual = Get(name);  // cached: whether it is a panel is known after the first call
  if (!usual.panel || !std::isfinite(width) || !std::isfinite(height)) return usual;
  auto round = [](float v) { return std::clamp(static_cast<int>(std::lround(v / kStep)) * kStep, kStep, kMax); };
  const int w = round(width), h = round(height);
  std::string key = std::string(name) + "@" + std::to_string(w) + "x" + std::to_string(h);
  if (auto it = sized_.find(key); it != sized_.end()) return it->second;
  std::optional<Canvas> art = ArtBook::PaintPanel(name, w, h);
  if (!art) return usual;
  if (sized_.size() >= kMaxSized) {
    for (auto& [k, e] : sized_)
      if (e.texture) SDL_DestroyTexture(e.texture);
    sized_.clear();
  }
  Entry e;
  e.texture = Upload(renderer_, *art, e.opaque);
  e.width = art->width();
  e.height = art->height();
  return sized_.emplace(std::move(key), e).first->second;
}

const SpriteCache::Entry& SpriteCache::Get(std::string_view name) {
  if (auto it = entries_.find(name); it != entries_.end()) return it->second;
  std::optional<Canvas> art = ArtBook::Paint(name);
  Entry e;
  if (!art) {
    e.placeholder = true;
    missing_.emplace_back(name);
    if (log) log("tenfold: no drawing for the sprite \"" + std::string(name) + "\"; showing a placeholder");
    art = ArtBook::Placeholder();
  }
  e.texture = Upload(renderer_, *art, e.opaque);
  e.width = art->width();
  e.height = art->height();
  e.panel = !e.placeholder && ArtBook::IsPanel(name);
  return entries_.emplace(std::string(name), e).first->second;
}

void SpriteCache::Preload(const std::vector<std::string>& names) {
  for (const std::string& n : names) Get(n);
}

}  // namespace frontend
