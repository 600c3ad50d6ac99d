#pragma once

#include <cstdint>

namespace stopgo::platform {

// One seedable stream of random numbers (splitmix64 seeding a xoshiro256**: small, fast and
// identical on every platform). `Random` keeps two of them, so what only looks different never
// shifts what the game decides.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) { SetSeed(seed); }

    void SetSeed(std::uint64_t seed);
    int Range(int minInclusive, int maxExclusive);       // [min, max); min when max <= min
    float Range(float minInclusive, float maxInclusive); // [min, max]
    float Value();                                       // [0, 1]
    std::uint64_t NextBits();

private:
    std::uint64_t _s[4]{};
};

} // namespace stopgo::platform
