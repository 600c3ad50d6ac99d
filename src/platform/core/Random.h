#pragma once

#include <cstdint>

namespace stopgo::platform {

// The engine's seedable random source; the one source game code draws from, so a recorded run
// (seed plus touches) replays bit for bit.
class Random {
public:
    static void SetSeed(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);          // [min, max); min when max <= min
    static float Range(float minInclusive, float maxInclusive);    // [min, max]
    static float Value();                                          // [0, 1]
    static std::uint64_t NextBits();
};

} // namespace stopgo::platform
