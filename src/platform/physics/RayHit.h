#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform::physics {

// Where a ray meets a shape: the distance along the ray and the surface normal there.
struct RayHit {
    float distance = 0.f;
    glm::vec3 normal{0.f};
};

} // namespace stopgo::platform::physics
