// Any amount and decimal count through the game's number formatter, any seconds through its
// countdowns, and any bytes and texts through Base64.
#include "FuzzFolder.h"

#include "game/core/UltilG.h"
#include "game/persistence/SaveCodec.h"
#include "platform/store/Base64.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 9) {
    double amount = 0;
    std::memcpy(&amount, data, sizeof amount);
    const int decimals = static_cast<int8_t>(data[8]);
    const std::string shown = game::UltilG::DoubleConvert(amount, decimals);
    Check(!shown.empty() && shown.size() < 64);
    if (std::isfinite(amount)) Check(shown.find("inf") == std::string::npos && shown.find("NaN") == std::string::npos);
    int64_t seconds = 0;
    std::memcpy(&seconds, data, sizeof seconds);
    Check(!game::UltilG::FormatTime(seconds).empty());
    Check(!game::UltilG::FormatTime2(seconds).empty());
    // A stored amount reads back as a number, and the same one once written again.
    const std::string stored = game::SaveCodec::FormatDouble(amount);
    if (auto back = game::SaveCodec::ParseDouble(stored))
      Check(game::SaveCodec::FormatDouble(*back) == stored);
  }
  const std::span<const uint8_t> bytes(data, size);
  const std::string encoded = engine::Base64::Encode(bytes);
  const auto decoded = engine::Base64::Decode(encoded);
  Check(decoded && std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end()));
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto d = engine::Base64::Decode(text)) Check(d->size() <= text.size() * 3 / 4);
  return 0;
}
