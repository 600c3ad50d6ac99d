#pragma once

#include "platform/core/RandomStream.h"

#include <cstdint>

namespace stopgo::platform {

// The engine's seedable random source; the one source game code draws from, so a recorded run
// (seed plus touches) replays bit for bit. The static calls draw from the gameplay stream (levels,
// rewards, anything that decides the game); particles, shakes, sound variation and other looks draw
// from Cosmetic(), so adding or removing an effect never changes a level.
class Random {
public:
    // Seeds both streams (the cosmetic one from a value derived from the seed).
    static void SetSeed(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);       // [min, max); min when max <= min
    static float Range(float minInclusive, float maxInclusive); // [min, max]
    static float Value();                                       // [0, 1]
    static std::uint64_t NextBits();

    static RandomStream& Gameplay();
    static RandomStream& Cosmetic();
};

} // namespace stopgo::platform
