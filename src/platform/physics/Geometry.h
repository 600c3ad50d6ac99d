#pragma once

#include "platform/physics/Contact.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/Shape.h"

#include <optional>

namespace stopgo::platform::physics {

// Narrow phase for every pair of sphere, capsule and box. Touching counts as overlapping. When
// contact is given it receives how to push a out of b (for boxes, along the axis of least overlap).
bool Intersect(const Shape& a, const Shape& b, Contact* contact = nullptr);

// The first hit of a ray (direction of unit length) within maxDistance. A ray that starts inside the
// shape does not hit it, as in common engines.
std::optional<RayHit> RayCast(const Shape& shape, glm::vec3 origin, glm::vec3 direction, float maxDistance);

// Closest points of two segments; returns the squared distance between c1 (on p1-q1) and c2.
float ClosestPointsOfSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                              glm::vec3& c2);

} // namespace stopgo::platform::physics
