#pragma once
#include "frontend/sdl/ExactCopies.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace frontend {

// Fonts by face and size, and white textures of text pieces to tint when drawn. Sizes are rounded
// to steps so a scaling label reuses a few sizes; pieces unused for a while are dropped.
class TextCache {
 public:
  struct Piece {
    SDL_Texture* texture = nullptr;  // owned by the cache; nullptr for empty text
    int width = 0, height = 0;       // at the rounded size
    ExactCopies::Source art = 0;     // its pixels, for exact copies
  };

  // `fontFile` is the regular face; a bold face beside it ("-Bold") is used for bold fonts.
  TextCache(SDL_Renderer* renderer, std::string fontFile);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool ok() const { return ok_; }

  TTF_Font* Font(bool bold, int size);
  const Piece& Get(bool bold, int size, const std::string& text);
  // Width of text at that size, in its pixels (remembered like the pieces).
  int Measure(bool bold, int size, const std::string& text);
  int LineHeight(bool bold, int size);

  // The piece at exactly `width` x `height` pixels in `tint` (see ExactCopies); nullptr while
  // none is kept.
  const ExactCopies::Copy* Exact(const Piece& p, int width, int height, SDL_Color tint) {
    return copies_.Get(p.art, width, height, tint);
  }

  ExactCopies& copies() { return copies_; }

  // Call once per drawn frame: drops pieces not drawn in the last few seconds.
  void EndFrame();

 private:
  struct Slot {
    Piece piece;
    uint64_t lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  std::string regular_, bold_;
  bool ok_ = false;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  std::map<std::tuple<bool, int, std::string>, Slot> pieces_;
  struct Width {
    int width = 0;
    uint64_t lastUsed = 0;
  };
  // Measured every frame by every label: shaping the text each time is the dearer part.
  std::map<std::tuple<bool, int, std::string>, Width> widths_;
  uint64_t frame_ = 0;
  ExactCopies copies_;
  void Free(Piece& p);
};

}  // namespace frontend
