/*
 * Produces a repeatable number sequence and maps it to ranges and to a disc. Reseed spreads one
 * seed over four state words, and NextU64 advances them for the other methods. The whole-number
 * Range and InsideUnitCircle may draw more than once, so adding or reordering calls shifts later
 * results.
 */
#include "platform/services/Random.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(uint64_t seed) { Reseed(seed); }

void Random::Reseed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    // Each call advances x, so the words differ and cannot all be zero, a state the generator
    // would never leave.
    for (auto& s : s_) s = SplitMix64(x);
}

uint64_t Random::NextU64() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // The span of two ints fits in 32 bits; Lemire's multiply-and-reject keeps it unbiased.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    uint64_t m = (NextU64() >> 32) * span;
    uint32_t low = static_cast<uint32_t>(m);
    // Only a low part under span can need a redraw, which spares most calls the modulo. For span 3
    // the threshold is 2^32 % 3 = 1, so only low 0 is redrawn.
    if (low < span) {
        const uint32_t threshold = static_cast<uint32_t>((uint64_t{1} << 32) % span);
        while (low < threshold) {
            m = (NextU64() >> 32) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
}

float Random::Value() {
    // 24 bits over 2^24 - 1: exact in float and reaches both 0 and 1.
    return static_cast<float>(NextU64() >> 40) / 16777215.0f;
}

float Random::Range(float a, float b) {
    float u = Value();
    float r = a + (b - a) * u;
    // Rounding can carry the sum just past an end.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

glm::vec2 Random::InsideUnitCircle() {
    // Rejection from the square; the test is exact in double, so every machine agrees.
    for (;;) {
        double x = static_cast<double>(static_cast<int64_t>(NextU64() >> 40) - (1 << 23)) / (1 << 23);
        double y = static_cast<double>(static_cast<int64_t>(NextU64() >> 40) - (1 << 23)) / (1 << 23);
        if (x * x + y * y <= 1.0) return {static_cast<float>(x), static_cast<float>(y)};
    }
}

}  // namespace engine
