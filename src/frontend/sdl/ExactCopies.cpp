/*
 * Trades memory for drawing speed: sources are held as RGBA8888 surfaces, and each size, tint and
 * turn asked for becomes a texture of its own. Get and GetTurned find a slot through Ask; a new
 * slot is filled by Scaled, then MakeTurned for a turned picture, and Upload makes the texture.
 * pixels_ counts the texture area kept, which Fits holds under a ceiling by dropping copies.
 * EndFrame moves on the frame counter by which a copy's age is measured.
 */
#include "frontend/sdl/ExactCopies.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

constexpr uint64_t kStaleFrames = 180;
constexpr uint64_t kSweepEvery = 60;
constexpr size_t kMaxPixels = size_t{16} << 20;  // 64 MB of copies per cache

uint32_t OutputFormat(SDL_Renderer* renderer) {
  SDL_Window* window = SDL_RenderGetWindow(renderer);
  return window ? SDL_GetWindowPixelFormat(window) : uint32_t{SDL_PIXELFORMAT_UNKNOWN};
}

// The output's channel order with an alpha byte: what the software blitter blends fastest.
uint32_t WithAlpha(uint32_t out) {
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  // The bits no colour uses become the alpha mask: with red 0xFF0000, green 0xFF00 and blue 0xFF
  // that is 0xFF000000, which gives ARGB8888. A format that is not four bytes, or has no such
  // twin, takes the fallback below.
  if (SDL_BYTESPERPIXEL(out) == 4 && SDL_PixelFormatEnumToMasks(out, &bpp, &r, &g, &b, &a)) {
    const uint32_t f = SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
    if (f != SDL_PIXELFORMAT_UNKNOWN) return f;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

// The tint's alpha is left out, as Scaled does not use it, so a fading picture keeps one copy.
// {255, 128, 0} packs to 0xFF8000.
uint32_t Pack(SDL_Color c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

uint64_t Bits(double v) {
  uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

uint64_t Bits(SDL_FPoint p) {
  uint32_t x = 0, y = 0;
  std::memcpy(&x, &p.x, sizeof x);
  std::memcpy(&y, &p.y, sizeof y);
  return (uint64_t{x} << 32) | y;
}

}  // namespace

ExactCopies::ExactCopies(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  enabled_ = software_;
  if (!software_) return;
  const uint32_t out = OutputFormat(renderer);
  format_ = WithAlpha(out);
  // Copied unblended into the same format, an opaque picture is a plain memory copy.
  opaqueFormat_ = SDL_BYTESPERPIXEL(out) == 4 && !SDL_ISPIXELFORMAT_ALPHA(out) ? out : format_;
}

// SDL frees a renderer's textures along with it, so this object must be destroyed before the
// renderer.
ExactCopies::~ExactCopies() {
  for (auto& [key, c] : copies_)
    if (c.made.texture) SDL_DestroyTexture(c.made.texture);
  for (auto& [id, p] : sources_) SDL_FreeSurface(p.pixels);
}

// Sources stay when copying goes off, so copies can be made again later. The largest frame number
// makes every copy's lastUsed look old.
void ExactCopies::SetEnabled(bool on) {
  enabled_ = on && software_;
  if (!enabled_) DropUnusedSince(~uint64_t{0});
}

// Takes ownership of the surface. Numbers start at 1 and are not reused, so 0 can mean none and an
// old key never meets a newer source.
ExactCopies::Source ExactCopies::Add(SDL_Surface* rgba, bool opaque) {
  sources_.emplace(++lastSource_, Picture{rgba, opaque});
  return lastSource_;
}

ExactCopies::Source ExactCopies::Keep(const void* rgba8888, int width, int height, int pitch, bool opaque) {
  if (!software_ || width <= 0 || height <= 0) return 0;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  if (!s) return 0;
  const auto* from = static_cast<const unsigned char*>(rgba8888);
  auto* to = static_cast<unsigned char*>(s->pixels);
  for (int y = 0; y < height; ++y)
    std::memcpy(to + static_cast<ptrdiff_t>(y) * s->pitch, from + static_cast<ptrdiff_t>(y) * pitch,
                static_cast<size_t>(width) * 4);
  return Add(s, opaque);
}

ExactCopies::Source ExactCopies::Keep(SDL_Surface* picture) {
  if (!software_ || !picture) return 0;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA8888, 0);
  if (!s) return 0;
  bool opaque = true;
  // Alpha is the low byte of an RGBA8888 pixel value; one pixel below 0xff ends the scan after its
  // row.
  for (int y = 0; y < s->h && opaque; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const unsigned char*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) opaque = opaque && (row[x] & 0xff) == 0xff;
  }
  return Add(s, opaque);
}

void ExactCopies::Forget(Source source) {
  if (source == 0) return;
  // Kept keys have a width of at least 1, so this key sorts before the source's first copy, and
  // the others follow in a run.
  auto it = copies_.lower_bound(Key{source, 0, 0, 0, 0, 0, 0});
  while (it != copies_.end() && std::get<0>(it->first) == source) Drop(it++);
  if (auto p = sources_.find(source); p != sources_.end()) {
    SDL_FreeSurface(p->second.pixels);
    sources_.erase(p);
  }
}

// A key is fresh just once: if making its copy fails, the slot stays empty and later calls get
// nullptr without another try until the slot is dropped.
ExactCopies::Slot& ExactCopies::Ask(const Key& key, bool& make) {
  auto [it, fresh] = copies_.try_emplace(key);
  it->second.lastUsed = frame_;
  make = fresh;
  if (fresh) {
    it->second.madeIn = frame_;
    madeThisFrame_.push_back(key);
  }
  return it->second;
}

const ExactCopies::Copy* ExactCopies::Get(Source source, int width, int height, SDL_Color tint) {
  if (!enabled_ || source == 0 || width <= 0 || height <= 0) return nullptr;
  bool make = false;
  Slot& c = Ask(Key{source, width, height, Pack(tint), 0, 0, 0}, make);
  if (make) {
    // The slot already carries this frame's number, so Fits cannot drop it while making room, and
    // c stays valid.
    if (auto p = sources_.find(source); p != sources_.end() && Fits(size_t(width) * size_t(height))) {
      const bool opaque = p->second.opaque;
      if (SDL_Surface* scaled = Scaled(p->second, width, height, tint, opaque ? opaqueFormat_ : format_)) {
        if (Upload(scaled, !opaque, {0, 0}, c.made))
          SDL_SetTextureBlendMode(c.made.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(scaled);
      }
    }
  }
  return c.made.texture ? &c.made : nullptr;
}

const ExactCopies::Copy* ExactCopies::GetTurned(Source source, int width, int height, SDL_Color tint, double degrees,
                                                SDL_FPoint center, SDL_RendererFlip flip) {
  if (!enabled_ || source == 0 || width <= 0 || height <= 0) return nullptr;
  // An opaque copy has no alpha to turn with; opaque art is turned from its own texture.
  auto p = sources_.find(source);
  if (p == sources_.end() || p->second.opaque) return nullptr;
  bool make = false;
  // flip + 1 runs from 1 to 4, so a turned key never equals an unturned one, which ends in 0, even
  // at 0 degrees without a mirror.
  Slot& c = Ask(Key{source, width, height, Pack(tint), Bits(degrees), Bits(center), static_cast<int>(flip) + 1}, make);
  if (make) {
    if (SDL_Surface* scaled = Scaled(p->second, width, height, tint, format_)) {
      MakeTurned(scaled, degrees, center, flip, c.made);
      SDL_FreeSurface(scaled);
    }
  }
  return c.made.texture ? &c.made : nullptr;
}

bool ExactCopies::Fits(size_t pixels) {
  // Copies used in this frame or the one before survive. In frame 0 the subtraction would wrap
  // round and drop even the slot being filled.
  if (pixels_ + pixels > kMaxPixels) DropUnusedSince(frame_ == 0 ? 0 : frame_ - 1);
  return pixels_ + pixels <= kMaxPixels;
}

SDL_Surface* ExactCopies::Scaled(const Picture& source, int width, int height, SDL_Color tint, uint32_t format) {
  SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format);
  if (!scaled) return nullptr;
  // The same nearest sampling and colour product as the renderer's own scaled, tinted copy.
  SDL_SetSurfaceBlendMode(source.pixels, SDL_BLENDMODE_NONE);
  // These settings stick to the source surface, so each call sets them afresh. Without blending,
  // the source's alpha is copied rather than mixed into the empty target.
  SDL_SetSurfaceAlphaMod(source.pixels, 255);
  SDL_SetSurfaceColorMod(source.pixels, tint.r, tint.g, tint.b);
  SDL_Rect all{0, 0, width, height};
  if (SDL_BlitScaled(source.pixels, nullptr, scaled, &all) != 0) {
    SDL_FreeSurface(scaled);
    return nullptr;
  }
  return scaled;
}

bool ExactCopies::Upload(SDL_Surface* px, bool trim, SDL_Point at, Copy& out) {
  SDL_Rect keep{0, 0, px->w, px->h};
  if (trim) {
    // Transparent pixels cost the blitter nearly what drawn ones do.
    const Uint32 amask = px->format->Amask;
    int x0 = px->w, y0 = px->h, x1 = -1, y1 = -1;
    for (int y = 0; y < px->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(px->pixels) + y * px->pitch);
      for (int x = 0; x < px->w; ++x)
        if (row[x] & amask) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // Drawn columns 2 to 7 give x0 = 2 and a width of 6. A fully transparent picture keeps one
    // pixel, as a texture cannot be empty and nullptr would send the caller back to scaling.
    keep = x1 < 0 ? SDL_Rect{0, 0, 1, 1} : SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, px->format->format, SDL_TEXTUREACCESS_STATIC, keep.w, keep.h);
  if (!t) return false;
  // Starts at the first kept pixel but passes the full pitch below, so each row steps over the cut
  // margins.
  const auto* first = static_cast<const unsigned char*>(px->pixels) + keep.y * px->pitch + keep.x * 4;
  SDL_UpdateTexture(t, nullptr, first, px->pitch);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  out = {t, {at.x + keep.x, at.y + keep.y}, keep.w, keep.h};
  pixels_ += static_cast<size_t>(keep.w) * static_cast<size_t>(keep.h);
  return true;
}

// Turns the picture in a square target with the centre in its middle, reads it back and trims it.
// For 30 x 40 about {0, 0} the far corner is 50 away: margin 52, side 104, drawn at {52, 52}, and
// the square's corner lies at {-52, -52} from the picture's.
bool ExactCopies::MakeTurned(SDL_Surface* scaled, double degrees, SDL_FPoint center, SDL_RendererFlip flip,
                             Copy& out) {
  // SDL turns about the centre's whole pixel; every corner, and so the turned picture, lies
  // within `reach` of it.
  const int width = scaled->w, height = scaled->h;
  const int cx = static_cast<int>(center.x), cy = static_cast<int>(center.y);
  double reach = 0;
  for (int x : {0, width})
    for (int y : {0, height}) reach = std::max(reach, std::hypot(x - cx, y - cy));
  const int margin = static_cast<int>(std::ceil(reach)) + 2, side = 2 * margin;
  if (!Fits(static_cast<size_t>(side) * static_cast<size_t>(side))) return false;
  SDL_Texture* copy = SDL_CreateTextureFromSurface(renderer_, scaled);
  SDL_Texture* target = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, side, side);
  SDL_Surface* turned = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format_);
  bool ok = copy && target && turned;
  if (ok) {
    // The turn happens while a frame is being drawn, so the target and draw colour are put back
    // afterwards.
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    ok = SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      // Turned without blending onto nothing, the turned pixels land as they are, alpha and all,
      // to be blended later exactly as SDL blends the picture it turns on the way.
      SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
      const SDL_Rect src{0, 0, width, height};
      const SDL_FRect dst{static_cast<float>(margin - cx), static_cast<float>(margin - cy), static_cast<float>(width),
                          static_cast<float>(height)};
      // Read back while the target is still set, as Upload needs the pixels in memory to trim
      // them.
      ok = SDL_RenderCopyExF(renderer_, copy, &src, &dst, degrees, &center, flip) == 0 &&
           SDL_RenderReadPixels(renderer_, nullptr, format_, turned->pixels, turned->pitch) == 0;
    }
    SDL_SetRenderTarget(renderer_, was);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  }
  ok = ok && Upload(turned, true, {cx - margin, cy - margin}, out);
  if (copy) SDL_DestroyTexture(copy);
  if (target) SDL_DestroyTexture(target);
  if (turned) SDL_FreeSurface(turned);
  return ok;
}

void ExactCopies::Drop(std::map<Key, Slot>::iterator it) {
  if (it->second.made.texture) {
    SDL_DestroyTexture(it->second.made.texture);
    pixels_ -= static_cast<size_t>(it->second.made.width) * static_cast<size_t>(it->second.made.height);
  }
  copies_.erase(it);
}

void ExactCopies::DropUnusedSince(uint64_t frame) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.lastUsed < frame) Drop(it++);
    else ++it;
  }
}

// A copy made in frame 10 and not asked for in frame 11 goes at the end of 11: madeIn + 1 is 11
// and lastUsed is still 10. Keys whose slot is already gone are passed over.
void ExactCopies::EndFrame() {
  // Made in the last frame and not drawn in this one: a step of a zoom or a spin.
  for (const Key& k : madeLastFrame_)
    if (auto it = copies_.find(k); it != copies_.end() && it->second.madeIn + 1 == frame_ && it->second.lastUsed < frame_)
      Drop(it);
  madeLastFrame_.swap(madeThisFrame_);
  madeThisFrame_.clear();
  ++frame_;
  // The second test keeps the subtraction from wrapping, so the first sweep comes at frame 240 and
  // drops copies last used before frame 60.
  if (frame_ % kSweepEvery == 0 && frame_ > kStaleFrames) DropUnusedSince(frame_ - kStaleFrames);
}

size_t ExactCopies::size() const {
  size_t n = 0;
  for (const auto& [key, c] : copies_) n += c.made.texture != nullptr;
  return n;
}

}  // namespace frontend
