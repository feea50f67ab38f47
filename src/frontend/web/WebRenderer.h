#pragma once
#include "frontend/art/ScenePainter.h"

#include <string>
#include <unordered_map>

namespace frontend::web {

// Draws the scene on the page's canvas: the shared painter decides what goes where, this puts
// it on the 2D canvas. Each sprite name is painted once by the art book and kept as a picture.
class WebRenderer : public DrawTarget {
 public:
  void Draw(engine::Scene& scene, const Viewport& viewport);

  void Fill(const PixelRect& area, float r, float g, float b) override;
  void Clip(const std::optional<PixelRect>& area) override;
  void Sprite(std::string_view name, const SpriteDraw& draw) override;
  void Text(std::string_view text, bool bold, int size, float scale, glm::vec2 at, float r, float g, float b,
            float a) override;
  int MeasureText(std::string_view text, bool bold, int size) override;
  int LineHeight(bool bold, int size) override;

 private:
  struct Picture {
    int id = -1;
    int width = 0, height = 0;
  };
  const Picture& PictureOf(std::string_view name);

  std::unordered_map<std::string, Picture> pictures_;
  std::unordered_map<std::string, int> widths_;  // text widths by face, size and text
  std::unordered_map<int, int> lineHeights_;
};

}  // namespace frontend::web
