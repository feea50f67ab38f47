#pragma once
#include "platform/render/Renderer.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class Align { Left, Center, Right };

// Text drawn at its object. fontSize is in pixels of the 720 x 1280 design screen, where a world
// unit is kPixelsPerUnit pixels; the object's scale scales it. With a box (world units, centred on
// the object) the text wraps to its width and aligns inside it; without one it is one line
// per "\n", aligned about the object's x.
class Label : public Renderer {
 public:
  static constexpr float kPixelsPerUnit = 100.0f;

  std::string text;
  float fontSize = 24.0f;
  std::string font;  // "" = the default face
  Align align = Align::Left;
  glm::vec2 box{0, 0};
  // Colour tags and inline icons (see RichText); off, the text is shown as it stands.
  bool richText = false;
  // Sprite names of the inline icons "<sprite=N>", by N; shared by every label of a screen.
  // Without an entry the front end draws its own icon N.
  std::shared_ptr<const std::vector<std::string>> inlineSprites;

  // The sprite name of inline icon n: the table's entry, else "sticker_<n>".
  std::string InlineSprite(int n) const;

  Rect LocalBounds() const override;
};

}  // namespace engine
