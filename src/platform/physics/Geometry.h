#pragma once

#include "platform/physics/Contact.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/Shape.h"

#include <optional>

namespace stopgo::platform::physics {

// Narrow phase for every pair of sphere, capsule and box. Touching counts as overlapping. When
// contact is given it receives how to push a out of b (for boxes, along the axis of least overlap).
bool Intersect(const Shape& a, const Shape& b, Contact* contact = nullptr);

// Whether a and b, each moving in a straight line (turns included) from its `from` shape to its `to`
// shape over one step, meet after the step's start. The end poses are tested exactly, the way between
// at poses spaced so that the two move by at most half the thinner one's thickness from one test to
// the next: a part thinner than the step's travel is never passed through unnoticed.
bool MeetWhileMoving(const Shape& aFrom, const Shape& aTo, const Shape& bFrom, const Shape& bTo);
// Bounds of every pose MeetWhileMoving tests between the two (a turning box sweeps wider than both).
Aabb SweptBounds(const Shape& from, const Shape& to);

// The first hit of a ray (direction of unit length) within maxDistance. A ray that starts inside the
// shape does not hit it, as in common engines.
std::optional<RayHit> RayCast(const Shape& shape, glm::vec3 origin, glm::vec3 direction, float maxDistance);

// Closest points of two segments; returns the squared distance between c1 (on p1-q1) and c2.
float ClosestPointsOfSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1,
                              glm::vec3& c2);

} // namespace stopgo::platform::physics
