/*
 * Renders text through SDL_ttf into white textures and keeps them, along with measured widths,
 * under boldness, size and text. Get and Measure stamp what they touch with the current frame
 * number; EndFrame advances that number and sweeps out old entries. Without a usable font the
 * calls still answer: pieces stay empty, widths are 0 and a line is as high as its size. The
 * renderer and SDL_ttf must both still be up when the cache is destroyed.
 */
#include "frontend/sdl/TextCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace frontend {

namespace {
bool Readable(const std::string& path) {
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}
constexpr size_t kKeepPieces = 400;
// About three seconds at 60 frames a second.
constexpr uint64_t kStaleFrames = 180;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), regular_(std::move(fontFile)), copies_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) return;
  ok_ = Readable(regular_);
  bold_ = regular_;
  if (const auto dot = regular_.rfind(".ttf"); dot != std::string::npos) {
    // "a.ttf" gives "a-Bold.ttf"; if that cannot be read, bold_ stays the regular face and Font
    // thickens it by style.
    const std::string b = regular_.substr(0, dot) + "-Bold.ttf";
    if (Readable(b)) bold_ = b;
  }
}

TextCache::~TextCache() {
  for (auto& [k, s] : pieces_) Free(s.piece);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::Font(bool bold, int size) {
  if (!ok_) return nullptr;
  // A font that fails to open stays in the map as nullptr, so it is not tried again.
  auto [it, fresh] = fonts_.try_emplace({bold, size}, nullptr);
  if (fresh) {
    it->second = TTF_OpenFont((bold ? bold_ : regular_).c_str(), size);
    if (it->second && bold && bold_ == regular_) TTF_SetFontStyle(it->second, TTF_STYLE_BOLD);
  }
  return it->second;
}

const TextCache::Piece& TextCache::Get(bool bold, int size, const std::string& text) {
  auto [it, fresh] = pieces_.try_emplace({bold, size, text});
  it->second.lastUsed = frame_;
  if (!fresh) return it->second.piece;
  TTF_Font* f = Font(bold, size);
  if (!f || text.empty()) return it->second.piece;
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
    Piece& p = it->second.piece;
    p.texture = SDL_CreateTextureFromSurface(renderer_, s);
    p.width = s->w;
    p.height = s->h;
    if (p.texture) SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    p.art = copies_.Keep(s);
    SDL_FreeSurface(s);
  }
  return it->second.piece;
}

int TextCache::Measure(bool bold, int size, const std::string& text) {
  auto [it, fresh] = widths_.try_emplace({bold, size, text});
  it->second.lastUsed = frame_;
  if (fresh) {
    TTF_Font* f = Font(bold, size);
    int h = 0;
    if (f && !text.empty()) TTF_SizeUTF8(f, text.c_str(), &it->second.width, &h);
  }
  return it->second.width;
}

int TextCache::LineHeight(bool bold, int size) {
  TTF_Font* f = Font(bold, size);
  return f ? TTF_FontHeight(f) : size;
}

void TextCache::Free(Piece& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  copies_.Forget(p.art);
  p = Piece{};
}

void TextCache::EndFrame() {
  copies_.EndFrame();
  ++frame_;
  auto sweep = [this](auto& map, auto&& free) {
    if (map.size() <= kKeepPieces) return;
    for (auto it = map.begin(); it != map.end();) {
      // Past 400 entries the stale ones go; past 1600, entries are dropped in key order whatever
      // their age until 1600 remain. Even a piece drawn this frame can go, so references from Get
      // end here.
      if (frame_ - it->second.lastUsed > kStaleFrames || map.size() > 4 * kKeepPieces) {
        free(it->second);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  sweep(pieces_, [this](Slot& s) { Free(s.piece); });
  sweep(widths_, [](Width&) {});
}

}  // namespace frontend
