#include "frontend/sdl/SpriteCache.h"

#include "frontend/art/ArtBook.h"

#include <cstdio>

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
  for (auto& [name, e] : entries_)
    if (e.texture) SDL_DestroyTexture(e.texture);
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
  return entries_.emplace(std::string(name), e).first->second;
}

void SpriteCache::Preload(const std::vector<std::string>& names) {
  for (const std::string& n : names) Get(n);
}

}  // namespace frontend
