#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>

namespace stopgo::toolkit {

// A seedable pseudo-random generator: Knuth's subtractive generator in the exact form of the common
// managed runtime's seeded Random, so a seed gives the same sequence the authoring tools saw.
class CRandom {
public:
    // Seeded from the engine's random source (never the clock), so recorded runs replay.
    CRandom();
    explicit CRandom(int seed);

    // In [0, 2147483647).
    int Next();
    // In [0, maxValue); 0 for maxValue <= 0 (a negative one is logged).
    int Next(int maxValue);
    // In [0, 1).
    double NextDouble();
    // In [min, max); min when max <= min (max < min is logged). The full int range is supported.
    int Range(int min, int max);
    // In [min, max).
    float Range(float min, float max);
    // Per axis from the engine's random source, each in [min, max].
    static glm::vec3 Range(glm::vec3 min, glm::vec3 max);

private:
    int InternalSample();
    double SampleForLargeRange();

    std::array<std::int32_t, 56> _seedArray{}; // entry 0 unused
    int _inext = 0;
    int _inextp = 21;
};

} // namespace stopgo::toolkit
