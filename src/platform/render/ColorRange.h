#pragma once

#include "platform/core/Random.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// A colour picked between two colours with one random blend factor (a constant when equal).
struct ColorRange {
    glm::vec4 min{1.f};
    glm::vec4 max{1.f};

    static ColorRange Constant(glm::vec4 c) { return {c, c}; }
    static ColorRange Between(glm::vec4 a, glm::vec4 b) { return {a, b}; }

    glm::vec4 Pick() const { return min == max ? min : glm::mix(min, max, Random::Cosmetic().Value()); }
};

} // namespace stopgo::platform
