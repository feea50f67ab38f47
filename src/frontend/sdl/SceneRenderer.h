#pragma once
#include "frontend/sdl/SpriteCache.h"
#include "frontend/sdl/TextCache.h"
#include "frontend/art/Viewport.h"

#include <SDL.h>

#include <glm/glm.hpp>

#include <string>

namespace engine {
class Camera;
class Label;
class Renderer;
class Scene;
class SpriteRenderer;
}  // namespace engine

namespace frontend {

// Draws whatever the scene holds: every active camera from the lowest depth up, each drawing the
// renderers on the layers of its culling mask, by sortingOrder, then the nearer z in front
// (cameras look along +z), then creation order. A scene
// without a camera is drawn through a default one (100 design pixels per world unit).
class SceneRenderer {
 public:
  SceneRenderer(SDL_Renderer* renderer, std::string fontFile);

  // Clears the output and draws one frame into the letterboxed viewport (does not present).
  void Draw(engine::Scene& scene, const Viewport& viewport);

  SpriteCache& sprites() { return sprites_; }
  TextCache& text() { return text_; }
  SDL_Renderer* sdl() const { return renderer_; }

 private:
  struct View {
    glm::vec3 eye;
    float pixelsPerUnit;  // output pixels per world unit
    const Viewport* viewport;
    glm::vec2 ToOutput(glm::vec3 world) const;
  };
  void DrawRenderer(const engine::Renderer& r, const View& view);
  void DrawSprite(const engine::SpriteRenderer& s, const View& view);
  void DrawLabel(const engine::Label& l, const View& view);

  SDL_Renderer* renderer_;
  SpriteCache sprites_;
  TextCache text_;
};

}  // namespace frontend
