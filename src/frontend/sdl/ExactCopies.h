#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace frontend {

// SDL's software renderer blends a picture drawn at its own size, in the output's channel order,
// many times faster than one it must scale, tint or turn on the way. This keeps copies of
// pictures at the exact pixel size and tint they are drawn at, and of turned ones as turned. A
// copy is made when first asked for, so a picture looks the same on every frame it is drawn alike
// in; one not asked for again on the next frame (a step of a zoom or a spin) is dropped then,
// others when unused for a few seconds. With any other renderer it keeps nothing.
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
  // `opaque`: every pixel's alpha is full, as the caller has already found.
  Source Keep(const void* rgba8888, int width, int height, int pitch, bool opaque);
  Source Keep(SDL_Surface* picture);
  // Frees a source and its copies.
  void Forget(Source source);

  // A copy to draw unscaled and unturned: `at` is its top left from the top left of the
  // whole-pixel rectangle the picture is drawn in (transparent margins are left out).
  struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_Point at{0, 0};
    int width = 0, height = 0;
  };
  // `source` at `width` x `height` pixels with its colours multiplied by `tint`; nullptr when no
  // copy can be kept (the caller draws its own texture of the picture, scaled). An opaque
  // source's copy is in the output's own format, to be drawn without blending or fading.
  const Copy* Get(Source source, int width, int height, SDL_Color tint);
  // The same picture as SDL_RenderCopyEx turns it, `degrees` about `center` (from the
  // rectangle's top left) and mirrored by `flip`. None for an opaque source.
  const Copy* GetTurned(Source source, int width, int height, SDL_Color tint, double degrees, SDL_FPoint center,
                        SDL_RendererFlip flip);

  // Call once per drawn frame.
  void EndFrame();

  // Copies kept, with a texture (turned ones included).
  size_t size() const;

 private:
  // Source, size, tint; for a turned copy also the angle's and the centre's bits and the flip
  // (all zero for an unturned one).
  using Key = std::tuple<Source, int, int, uint32_t, uint64_t, uint64_t, int>;
  struct Slot {
    Copy made;
    uint64_t madeIn = 0, lastUsed = 0;  // frames
  };
  struct Picture {
    SDL_Surface* pixels = nullptr;  // RGBA8888, so a copy samples it as the renderer's own scaled blit does
    bool opaque = false;
  };
  Source Add(SDL_Surface* rgba, bool opaque);
  // The slot for `key`, drawn in this frame; whether its copy is to be made now.
  Slot& Ask(const Key& key, bool& make);
  bool Fits(size_t pixels);
  // The source at that size and tint, in `format`.
  SDL_Surface* Scaled(const Picture& source, int width, int height, SDL_Color tint, uint32_t format);
  // A static texture of `pixels` less its transparent margins (with `trim`), placed `at`.
  bool Upload(SDL_Surface* pixels, bool trim, SDL_Point at, Copy& out);
  bool MakeTurned(SDL_Surface* scaled, double degrees, SDL_FPoint center, SDL_RendererFlip flip, Copy& out);
  void Drop(std::map<Key, Slot>::iterator it);
  // Drops the copies not asked for since `frame`.
  void DropUnusedSince(uint64_t frame);

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool enabled_ = false;
  uint32_t format_ = SDL_PIXELFORMAT_ARGB8888;        // the output's channel order with alpha
  uint32_t opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;  // the output's own
  std::map<Source, Picture> sources_;
  Source lastSource_ = 0;
  std::map<Key, Slot> copies_;
  std::vector<Key> madeLastFrame_, madeThisFrame_;
  uint64_t frame_ = 0;
  size_t pixels_ = 0;  // in the kept textures
};

}  // namespace frontend
