/*
 * Parses hex colours, two digits to a channel, and gives up at the first character that is no hex
 * digit.
 */
#include "platform/render/Color.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "80" gives 8 * 16 + 0 = 128, so about 0.502.
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}

}  // namespace engine
