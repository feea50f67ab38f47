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
  Source Keep(const void* rgba8888, int width, int height, int pitch);
  Source Keep(SDL_Surface* picture);
  // Frees a source and its copies.
  void Forget(Source source);

  // `source` at `width` x `height` pixels with its colours multiplied by `tint`; nullptr while no
  // copy is kept (the caller draws its own texture of the picture, scaled). An opaque source's
  // copy is in the output's own format, to be drawn without blending or fading.
  SDL_Texture* Get(Source source, int width, int height, SDL_Color tint);

  // The same copy as SDL_RenderCopyEx would turn it, `degrees` about `center` (from the
  // rectangle's top left) and mirrored by `flip`: a texture to copy unturned with its top left
  // `at` pixels from the top left of the whole-pixel rectangle the copy was drawn in. None for
  // an opaque source.
  struct Turned {
    SDL_Texture* texture = nullptr;
    SDL_Point at{0, 0};
    int width = 0, height = 0;
  };
  const Turned* GetTurned(Source source, int width, int height, SDL_Color tint, double degrees, SDL_FPoint center,
                          SDL_RendererFlip flip);

  // Call once per drawn frame.
  void EndFrame();

  // Copies kept, with a texture (turned ones included).
  size_t size() const;

 private:
  // Source, size, tint; for a turned copy also the angle's and the centre's bits and the flip
  // (all zero for an unturned one).
  using Key = std::tuple<Source, int, int, uint32_t, uint64_t, uint64_t, int>;
  struct Copy {
    Turned made;
    uint64_t madeIn = 0, lastUsed = 0;  // frames
  };
  struct Picture {
    SDL_Surface* pixels = nullptr;  // RGBA8888, so a copy samples it as the renderer's own scaled blit does
    bool opaque = false;
  };
  Source Add(SDL_Surface* rgba);
  // The entry for `key`, drawn in this frame; whether its copy is to be made now.
  Copy& Ask(const Key& key, bool& make);
  bool Fits(size_t pixels);
  SDL_Texture* Make(const Picture& source, int width, int height, SDL_Color tint);
  bool MakeTurned(SDL_Texture* copy, int width, int height, double degrees, SDL_FPoint center, SDL_RendererFlip flip,
                  Turned& out);
  void Drop(std::map<Key, Copy>::iterator it);
  // Drops the copies not asked for since `frame`.
  void DropUnusedSince(uint64_t frame);

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool enabled_ = false;
  uint32_t format_ = SDL_PIXELFORMAT_ARGB8888;        // the output's channel order with alpha
  uint32_t opaqueFormat_ = SDL_PIXELFORMAT_ARGB8888;  // the output's own
  std::map<Source, Picture> sources_;
  Source lastSource_ = 0;
  std::map<Key, Copy> copies_;
  std::vector<Key> madeLastFrame_, madeThisFrame_;
  uint64_t frame_ = 0;
  size_t pixels_ = 0;  // in the kept textures
};

}  // namespace frontend
