#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {

// Seeded random numbers (xoshiro256**, seeded through splitmix64) with our own mapping to
// ranges, so one seed gives one sequence on every machine and standard library.
class Random {
public:
    explicit Random(uint64_t seed = 0);

    void Reseed(uint64_t seed);
    uint64_t Seed() const { return seed_; }

    uint64_t NextU64();
    // A whole number in [a, b), without bias; a when b <= a.
    int Range(int a, int b);
    // A real in [a, b], both ends included (also when b < a: then in [b, a]).
    float Range(float a, float b);
    // A real in [0, 1], both ends included.
    float Value();
    // A point in the unit disc, uniformly.
    glm::vec2 InsideUnitCircle();

private:
    uint64_t seed_ = 0;
    uint64_t s_[4] = {};
};

}  // namespace engine
