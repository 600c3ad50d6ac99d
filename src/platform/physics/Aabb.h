/*
 * Holds a box as two corners, for cheap overlap tests ahead of exact ones.
 */
#pragma once

#include <glm/glm.hpp>

namespace stopgo::platform::physics {

// An axis-aligned box in world space.
struct Aabb {
    glm::vec3 min{0.f};
    glm::vec3 max{0.f};

    // Touching counts as overlap: x ranges 0 to 1 and 1 to 2 meet.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Expanded(float margin) const { return {min - glm::vec3(margin), max + glm::vec3(margin)}; }
};

} // namespace stopgo::platform::physics
