#pragma once
#include "platform/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One stretch of rich text: either text in one colour or one inline icon.
struct RichRun {
  std::string text;
  std::optional<Color> color;  // nothing: the label's own colour
  int sprite = -1;              // >= 0: the inline icon "<sprite=N>", and text is empty
  bool operator==(const RichRun&) const = default;
};

// The rich text of labels: "<#rrggbbaa>" ... "</color>" colours what lies between (tags nest; a
// close restores the outer colour) and "<sprite=N>" is an inline icon. Anything else that looks
// like a tag, an unmatched close or a broken colour, is shown as plain text.
struct RichText {
  static std::vector<RichRun> Parse(std::string_view text);
  // The text without its tags (icons dropped), as a reader would see the words.
  static std::string Plain(std::string_view text);
};

}  // namespace engine
