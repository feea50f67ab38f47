/*
 * Splits label text into runs in one pass from left to right. Parse hands the text between tags to
 * a Builder, and ReadTag either applies a known tag to that Builder and returns its length, or
 * returns 0 and leaves it untouched. The Builder's stack holds the open colours, the innermost
 * last.
 */
#include "platform/render/RichText.h"

#include <charconv>

namespace engine {

namespace {

constexpr std::string_view kClose = "</color>";
constexpr std::string_view kSprite = "<sprite=";
constexpr int kMaxSprite = 1 << 20;  // bigger is surely a typo, shown as text

struct Builder {
  std::vector<RichRun> runs;
  std::vector<Color> stack;
  void Text(std::string_view s) {
    std::optional<Color> c;
    if (!stack.empty()) c = stack.back();
    // Text joins the previous run when the colour matches, so a "<" shown as text doesn't split
    // its sentence; an icon always ends a run.
    if (!runs.empty() && runs.back().sprite < 0 && runs.back().color == c) {
      runs.back().text += s;
      return;
    }
    runs.push_back({std::string(s), c, -1});
  }
  void Icon(int n) {
    std::optional<Color> c;
    if (!stack.empty()) c = stack.back();
    runs.push_back({{}, c, n});
  }
};

// Length of the tag at the start of s when it is one we know, else 0.
size_t ReadTag(std::string_view s, Builder& b) {
  // Two characters, eight digits and ">" make 11, so a six-digit colour is not taken as a tag.
  if (s.starts_with("<#") && s.size() >= 11 && s[10] == '>') {
    if (auto c = Color::FromHex(s.substr(2, 8))) {
      b.stack.push_back(*c);
      return 11;
    }
    return 0;
  }
  if (s.starts_with(kClose)) {
    if (b.stack.empty()) return 0;
    b.stack.pop_back();
    return kClose.size();
  }
  if (s.starts_with(kSprite)) {
    const size_t end = s.find('>', kSprite.size());
    if (end == std::string_view::npos || end == kSprite.size()) return 0;
    const std::string_view digits = s.substr(kSprite.size(), end - kSprite.size());
    int n = 0;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The ptr test refuses trailing characters, as in "3x"; ec covers numbers too large for int.
    if (ec != std::errc() || ptr != digits.data() + digits.size() || n < 0 || n > kMaxSprite) return 0;
    b.Icon(n);
    return end + 1;
  }
  return 0;
}

}  // namespace

std::vector<RichRun> RichText::Parse(std::string_view text) {
  Builder b;
  size_t i = 0;
  while (i < text.size()) {
    const size_t lt = text.find('<', i);
    if (lt == std::string_view::npos) {
      b.Text(text.substr(i));
      break;
    }
    if (lt > i) b.Text(text.substr(i, lt - i));
    if (const size_t n = ReadTag(text.substr(lt), b)) {
      i = lt + n;
    } else {
      b.Text("<");
      // Stepping over just the "<" lets a real tag right behind it still be found.
      i = lt + 1;
    }
  }
  return b.runs;
}

std::string RichText::Plain(std::string_view text) {
  std::string out;
  for (const RichRun& r : Parse(text)) out += r.text;
  return out;
}

}  // namespace engine
