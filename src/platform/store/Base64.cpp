/*
 * Turns bytes into Base64 text and back. Both directions work on groups of three bytes, held as
 * one 24-bit number that splits into four 6-bit values. Encode fills a short last group with "=",
 * and Decode looks each character up in a table built at compile time, stopping at the first bad
 * one.
 */
#include "platform/store/Base64.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeTable() {
    std::array<int8_t, 256> table{};
    // -1 marks every byte outside the alphabet, "=" included.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}

constexpr std::array<int8_t, 256> kTable = MakeTable();

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    // Sized once and written in place: a save encodes a dozen arrays.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* to = out.data();
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3, to += 4) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        to[0] = kAlphabet[(n >> 18) & 63];
        to[1] = kAlphabet[(n >> 12) & 63];
        to[2] = kAlphabet[(n >> 6) & 63];
        to[3] = kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {  // the '=' padding is there already
        // One leftover byte fills two characters and two fill three; the missing low bits are
        // zero.
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        to[0] = kAlphabet[(n >> 18) & 63];
        to[1] = kAlphabet[(n >> 12) & 63];
        if (rest == 2) to[2] = kAlphabet[(n >> 6) & 63];
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;

    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        size_t pad = last ? padding : 0;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            // Padding shifts in zero bits so the bytes keep their places in n. "TQ==" has values
            // 19 and 16, giving n = 0x4D0000, and with pad 2 only the byte 0x4D is output.
            if (j >= 4 - pad) {
                n <<= 6;
                continue;
            }
            int8_t v = kTable[static_cast<uint8_t>(text[i + j])];
            if (v < 0) return std::nullopt;  // a bad character, or "=" before the end
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
    }
    return out;
}

}  // namespace engine
