#pragma once

#include "platform/core/Random.h"

namespace stopgo::platform {

// A value picked uniformly between min and max (a constant when they are equal), as particle
// start settings take it.
struct FloatRange {
    float min = 0.f;
    float max = 0.f;

    static FloatRange Constant(float v) { return {v, v}; }
    static FloatRange Between(float a, float b) { return {a, b}; }

    // Draws from platform::Random only when the range is not a constant.
    float Pick() const { return min == max ? min : Random::Cosmetic().Range(min, max); }
};

} // namespace stopgo::platform
