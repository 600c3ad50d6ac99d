#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform::physics {

// How to push shape A out of shape B: move A by normal * depth (the normal points from B toward A).
struct Contact {
    glm::vec3 normal{0.f, 1.f, 0.f};
    float depth = 0.f;
};

} // namespace stopgo::platform::physics
