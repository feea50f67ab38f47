#pragma once
#include "frontend/art/ScenePainter.h"
#include "frontend/art/Viewport.h"
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/TextCache.h"

#include <SDL.h>

#include <string>

namespace engine {
class Scene;
}

namespace frontend {

// Draws whatever the scene holds through SDL: the shared painter decides what goes where (see
// ScenePainter), this puts it on an SDL renderer with cached textures of the art and the text.
class SceneRenderer : public DrawTarget {
 public:
  SceneRenderer(SDL_Renderer* renderer, std::string fontFile);

  // Clears the output and draws one frame into the letterboxed viewport (does not present).
  void Draw(engine::Scene& scene, const Viewport& viewport);

  SpriteCache& sprites() { return sprites_; }
  TextCache& text() { return text_; }
  SDL_Renderer* sdl() const { return renderer_; }

  void Fill(const PixelRect& area, float r, float g, float b) override;
  void Clip(const std::optional<PixelRect>& area) override;
  void Sprite(std::string_view name, const SpriteDraw& draw) override;
  void Text(std::string_view text, bool bold, int size, float scale, glm::vec2 at, float r, float g, float b,
            float a) override;
  int MeasureText(std::string_view text, bool bold, int size) override;
  int LineHeight(bool bold, int size) override;

 private:
  void DrawCopy(const ExactCopies::Copy& c, const SDL_FRect& dst, Uint8 alpha, SDL_BlendMode blend);
  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache text_;
};

}  // namespace frontend
