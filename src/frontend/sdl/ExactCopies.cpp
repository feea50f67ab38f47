#include "frontend/sdl/ExactCopies.h"

#include <cstring>

namespace frontend {

namespace {

constexpr uint64_t kStaleFrames = 180;
constexpr uint64_t kSweepEvery = 60;
constexpr size_t kMaxPixels = size_t{16} << 20;  // 64 MB of copies

// The output's channel order with an alpha byte: what the software blitter blends fastest.
uint32_t CopyFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  const uint32_t out = window ? SDL_GetWindowPixelFormat(window) : uint32_t{SDL_PIXELFORMAT_UNKNOWN};
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  if (SDL_BYTESPERPIXEL(out) == 4 && SDL_PixelFormatEnumToMasks(out, &bpp, &r, &g, &b, &a)) {
    const uint32_t f = SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
    if (f != SDL_PIXELFORMAT_UNKNOWN) return f;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

uint32_t Pack(SDL_Color c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

}  // namespace

ExactCopies::ExactCopies(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  enabled_ = software_;
  if (software_) format_ = CopyFormat(renderer);
}

ExactCopies::~ExactCopies() {
  for (auto& [key, c] : copies_)
    if (c.texture) SDL_DestroyTexture(c.texture);
  for (auto& [id, s] : sources_) SDL_FreeSurface(s);
}

void ExactCopies::SetEnabled(bool on) {
  enabled_ = on && software_;
  if (!enabled_) DropUnusedSince(~uint64_t{0});
}

ExactCopies::Source ExactCopies::Keep(const void* rgba8888, int width, int height, int pitch) {
  if (!software_ || width <= 0 || height <= 0) return 0;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!s) return 0;
  const auto* from = static_cast<const unsigned char*>(rgba8888);
  auto* to = static_cast<unsigned char*>(s->pixels);
  for (int y = 0; y < height; ++y)
    std::memcpy(to + static_cast<ptrdiff_t>(y) * s->pitch, from + static_cast<ptrdiff_t>(y) * pitch,
                static_cast<size_t>(width) * 4);
  sources_.emplace(++lastSource_, s);
  return lastSource_;
}

ExactCopies::Source ExactCopies::Keep(SDL_Surface* picture) {
  if (!software_ || !picture) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA8888, 0);
  if (!s) return 0;
  sources_.emplace(++lastSource_, s);
  return lastSource_;
}

void ExactCopies::Forget(Source source) {
  if (source == 0) return;
  auto it = copies_.lower_bound(Key{source, 0, 0, 0});
  while (it != copies_.end() && std::get<0>(it->first) == source) Drop(it++);
  if (auto s = sources_.find(source); s != sources_.end()) {
    SDL_FreeSurface(s->second);
    sources_.erase(s);
  }
}

SDL_Texture* ExactCopies::Get(Source source, int width, int height, SDL_Color tint) {
  if (!enabled_ || source == 0 || width <= 0 || height <= 0) return nullptr;
  Copy& c = copies_[Key{source, width, height, Pack(tint)}];
  c.lastUsed = frame_;
  // Asked once, it may be a step of a zoom: drawn scaled as it is.
  if (!c.texture && ++c.asked >= 2) {
    if (auto s = sources_.find(source); s != sources_.end()) c.texture = Make(s->second, width, height, tint);
  }
  return c.texture;
}

SDL_Texture* ExactCopies::Make(SDL_Surface* source, int width, int height, SDL_Color tint) {
  const size_t px = static_cast<size_t>(width) * static_cast<size_t>(height);
  if (pixels_ + px > kMaxPixels) DropUnusedSince(frame_ == 0 ? 0 : frame_ - 1);
  if (pixels_ + px > kMaxPixels) return nullptr;
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format_);
  if (!scaled) return nullptr;
  // The same nearest sampling and colour product as the renderer's own scaled, tinted copy.
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetSurfaceAlphaMod(source, 255);
  SDL_SetSurfaceColorMod(source, tint.r, tint.g, tint.b);
  SDL_Rect all{0, 0, width, height};
  SDL_Texture* t = nullptr;
  if (SDL_BlitScaled(source, nullptr, scaled, &all) == 0)
    t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, width, height);
  if (t) {
    SDL_UpdateTexture(t, nullptr, scaled->pixels, scaled->pitch);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    pixels_ += px;
  }
  SDL_FreeSurface(scaled);
  return t;
}

void ExactCopies::Drop(std::map<Key, Copy>::iterator it) {
  if (it->second.texture) {
    SDL_DestroyTexture(it->second.texture);
    pixels_ -= static_cast<size_t>(std::get<1>(it->first)) * static_cast<size_t>(std::get<2>(it->first));
  }
  copies_.erase(it);
}

void ExactCopies::DropUnusedSince(uint64_t frame) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.lastUsed < frame) Drop(it++);
    else ++it;
  }
}

void ExactCopies::EndFrame() {
  ++frame_;
  if (frame_ % kSweepEvery == 0 && frame_ > kStaleFrames) DropUnusedSince(frame_ - kStaleFrames);
}

size_t ExactCopies::size() const {
  size_t n = 0;
  for (const auto& [key, c] : copies_) n += c.texture != nullptr;
  return n;
}

}  // namespace frontend
