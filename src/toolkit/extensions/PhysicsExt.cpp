#include "toolkit/extensions/PhysicsExt.h"

#include "platform/physics/Physics.h"

#include <glm/geometric.hpp>

namespace stopgo::toolkit {

int PhysicsExt::LinecastNonAlloc(glm::vec3 pointA, glm::vec3 pointB, std::span<platform::RaycastHit> hits,
                                 platform::LayerMask layerMask) {
    const glm::vec3 delta = pointB - pointA;
    const float distance = glm::length(delta);
    // A zero direction hits nothing, which is what the engine's ray does for such near points.
    const glm::vec3 direction = distance < 0.00001f ? glm::vec3(0.f) : delta / distance;
    return static_cast<int>(platform::Physics::RaycastNonAlloc(pointA, direction, distance, layerMask, hits));
}

} // namespace stopgo::toolkit
