#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>

namespace frontend {

// SDL's software renderer blends a picture drawn at its own size, in the output's channel order,
// many times faster than one it must scale or tint on the way. This keeps copies of pictures at
// the exact pixel size and tint they are drawn at. A size is copied the second time it is asked
// for, so a picture zooming through sizes is not copied on every frame of the zoom; copies unused
// for a few seconds are dropped. With any other renderer it keeps nothing.
class ExactCopies {
 public:
  explicit ExactCopies(SDL_Renderer* renderer);
  ~ExactCopies();
  ExactCopies(const ExactCopies&) = delete;
  ExactCopies& operator=(const ExactCopies&) = delete;

  bool enabled() const { return enabled_; }
  // Off draws every picture from its source, as with no copies (to compare the two); drops the copies.
  void SetEnabled(bool on);

  // A picture to copy from, held here until forgotten; 0 (none) unless the renderer is software.
  using Source = uint64_t;
  Source Keep(const void* rgba8888, int width, int height, int pitch);
  Source Keep(SDL_Surface* picture);
  // Frees a source and its copies.
  void Forget(Source source);

  // `source` at `width` x `height` pixels with its colours multiplied by `tint`; nullptr while no
  // copy is kept (the caller draws its own texture of the picture, scaled).
  SDL_Texture* Get(Source source, int width, int height, SDL_Color tint);
  // Call once per drawn frame.
  void EndFrame();

  // Copies kept, with a texture.
  size_t size() const;

 private:
  using Key = std::tuple<Source, int, int, uint32_t>;
  struct Copy {
    SDL_Texture* texture = nullptr;
    int asked = 0;
    uint64_t lastUsed = 0;
  };
  SDL_Texture* Make(SDL_Surface* source, int width, int height, SDL_Color tint);
  void Drop(std::map<Key, Copy>::iterator it);
  // Drops the copies not asked for since `frame`.
  void DropUnusedSince(uint64_t frame);

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool enabled_ = false;
  uint32_t format_ = SDL_PIXELFORMAT_ARGB8888;
  // Sources in RGBA8888, so a copy samples them as the renderer's own scaled blit does.
  std::map<Source, SDL_Surface*> sources_;
  Source lastSource_ = 0;
  std::map<Key, Copy> copies_;
  uint64_t frame_ = 0;
  size_t pixels_ = 0;  // in the kept textures
};

}  // namespace frontend
