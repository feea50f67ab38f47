#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Base64 with the standard alphabet and "=" padding.
class Base64 {
public:
    static std::string Encode(std::span<const uint8_t> bytes);
    // Strict: the length must be a multiple of 4, only alphabet characters, and at most two
    // "=" only at the very end. Whitespace is refused. Unused low bits of the last character
    // are ignored, as most decoders do. Gives nullopt for malformed text.
    static std::optional<std::vector<uint8_t>> Decode(std::string_view text);
};

}  // namespace engine
