#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

#include <glm/vec3.hpp>

#include <span>

namespace stopgo::toolkit {

class PhysicsExt {
public:
    // The hits of the segment from pointA to pointB, nearest first, written into hits (as many as fit);
    // returns how many were written. Points closer than 0.00001 cast nothing.
    static int LinecastNonAlloc(glm::vec3 pointA, glm::vec3 pointB, std::span<platform::RaycastHit> hits,
                                platform::LayerMask layerMask);
};

} // namespace stopgo::toolkit
