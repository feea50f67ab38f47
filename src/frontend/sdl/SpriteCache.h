#pragma once
#include "frontend/art/Canvas.h"
#include "frontend/sdl/ExactCopies.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace frontend {

// Textures of the painted art by sprite name, made on first use (or by Preload) and kept for the
// renderer's life. A name with no drawing gets the placeholder and one log line.
class SpriteCache {
 public:
  struct Entry {
    SDL_Texture* texture = nullptr;  // owned by the cache
    int width = 0, height = 0;
    bool placeholder = false;
    bool opaque = false;  // copied without blending unless faded
    bool panel = false;   // painted again at the size it is shown (see ArtBook::IsPanel)
    // Mostly see-through (glows, smoke): such pictures pile up, and there the rounding of the
    // faster blend of an exact copy would add up to a visible difference.
    bool soft = false;
    ExactCopies::Source art = 0;  // its pixels, for exact copies
  };

  explicit SpriteCache(SDL_Renderer* renderer);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  const Entry& Get(std::string_view name);
  // The same, for a sprite shown `width` x `height` output pixels large: panels are painted at
  // that size (rounded to a few pixels), everything else is Get(name).
  const Entry& Get(std::string_view name, float width, float height);
  // The entry's picture at exactly `width` x `height` pixels, tinted (see ExactCopies); nullptr
  // while none is kept.
  const ExactCopies::Copy* Exact(const Entry& e, int width, int height, SDL_Color tint) {
    return copies_.Get(e.art, width, height, tint);
  }
  const ExactCopies::Copy* ExactTurned(const Entry& e, int width, int height, SDL_Color tint, double degrees,
                                         SDL_FPoint center, SDL_RendererFlip flip) {
    return copies_.GetTurned(e.art, width, height, tint, degrees, center, flip);
  }
  ExactCopies& copies() { return copies_; }
  // Call once per drawn frame.
  void EndFrame() { copies_.EndFrame(); }
  void Preload(const std::vector<std::string>& names);
  // Names that had no drawing, in the order they were first asked for.
  const std::vector<std::string>& missing() const { return missing_; }
  size_t size() const { return entries_.size(); }

  // Where the one line per missing name goes; stderr by default.
  std::function<void(const std::string&)> log;

 private:
  SDL_Renderer* renderer_;
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
  // Panels by name and painted size; emptied when a resizing window has filled it.
  std::unordered_map<std::string, Entry, Hash, std::equal_to<>> sized_;
  std::vector<std::string> missing_;
  ExactCopies copies_;
  Entry Upload(const Canvas& art);
  void Free(Entry& e);
};

}  // namespace frontend
